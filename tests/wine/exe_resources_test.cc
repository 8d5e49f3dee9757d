// dravone.exe, built beside this test, as Windows reads it: the version
// information that Explorer's Properties show, and the manifest the loader
// turns into the program's activation context.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// Builds the path from this test's own module path: everything up to and including the last
// backslash, then "dravone.exe". With no backslash, find_last_of gives npos, npos + 1 wraps to 0,
// and the result is the bare file name.
std::wstring ProgramPath() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring own(path, length);
  return own.substr(0, own.find_last_of(L'\\') + 1) + L"dravone.exe";
}

// The compatibility section of an activation context as today's systems
// give it; MinGW's headers have an older, shorter element.
struct CompatibilityElement {
  GUID id;
  ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
  // The system's element is written over this struct, so its size must equal the system's for any
  // element after the first to line up; the tests read only elements[0].
  ULONGLONG max_version_tested;
};
struct CompatibilityInformation {
  DWORD count;
  // A trailing array of one: the real number of elements is count, and the buffer is sized by the
  // query, not by sizeof.
  CompatibilityElement elements[1];
};

std::wstring Wide(const char* text) {
  // Each char becomes one wchar_t with no decoding, which gives the right text only for ASCII such
  // as DRAVONE_VERSION.
  return std::wstring(text, text + std::char_traits<char>::length(text));
}

class VersionInformation : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::wstring path = ProgramPath();
    DWORD ignored = 0;
    // A size of 0 means no version resource or an unreadable file; the fatal assertion ends SetUp,
    // and gtest then skips the test body.
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version information, error " << GetLastError();
    data_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data_.data()));
  }

  // The pointer returned points inside data_ and lives only as long as it; length is zeroed first
  // so a failed lookup leaves it defined. For string values VerQueryValueW counts the length in
  // characters, not bytes.
  const void* Value(const std::wstring& name, UINT* length) {
    void* value = nullptr;
    *length = 0;
    if (!VerQueryValueW(data_.data(), name.c_str(), &value, length)) {
      return nullptr;
    }
    return value;
  }

  std::vector<BYTE> data_;
};

TEST_F(VersionInformation, NumbersAreTheProjectVersionOfAnApplication) {
  UINT length;
  const auto* fixed =
      static_cast<const VS_FIXEDFILEINFO*>(Value(L"\\", &length));
  ASSERT_NE(fixed, nullptr);
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // Each MS word holds the major number in its high word and the minor in its low: 0x00020003
  // reads as 2.3. Both the file and the product numbers must match.
  for (const DWORD ms : {fixed->dwFileVersionMS, fixed->dwProductVersionMS}) {
    EXPECT_EQ(HIWORD(ms), DRAVONE_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(ms), DRAVONE_VERSION_MINOR);
  }
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  // dwFileFlagsMask says which bits of dwFileFlags are meaningful; the AND ignores the others.
  EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u)
      << "a release is neither debug, prerelease nor patched";
}

TEST_F(VersionInformation, TextsArePortugueseAndNameTheProgram) {
  UINT length;
  const auto* translation =
      static_cast<const WORD*>(Value(L"\\VarFileInfo\\Translation", &length));
  ASSERT_NE(translation, nullptr);
  ASSERT_EQ(length, 2 * sizeof(WORD)) << "one language";
  EXPECT_EQ(translation[0], 0x0816) << "Portuguese (Portugal)";
  EXPECT_EQ(translation[1], 1200) << "UTF-16";

  const struct {
    const wchar_t* name;
    std::wstring expected;
  } fields[] = {
      {L"CompanyName", L"Software Quarnel"},
      {L"ProductName", L"Dravone"},
      {L"ProductVersion", Wide(DRAVONE_VERSION)},
      {L"FileVersion", Wide(DRAVONE_VERSION)},
      {L"OriginalFilename", L"dravone.exe"},
      {L"LegalCopyright", L"\u00A9 2026 Software Quarnel"},
  };
  for (const auto& field : fields) {
    const auto* text = static_cast<const wchar_t*>(Value(
        std::wstring(L"\\StringFileInfo\\081604B0\\") + field.name, &length));
    ASSERT_NE(text, nullptr) << "no field " << field.name;
    EXPECT_EQ(std::wstring(text), field.expected) << "field " << field.name;
  }
  const auto* description = static_cast<const wchar_t*>(
      Value(L"\\StringFileInfo\\081604B0\\FileDescription", &length));
  ASSERT_NE(description, nullptr);
  // rfind from position 0 can only match at the start, so this checks that the description begins
  // with "Dravone"; the rest may be anything.
  EXPECT_EQ(std::wstring(description).rfind(L"Dravone", 0), 0u)
      << "Task Manager names the process by its description";
}

// The manifest as the loader reads it: the program's activation context.
class Manifest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::wstring path = ProgramPath();
    ACTCTXW request = {};
    request.cbSize = sizeof(request);
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = path.c_str();
    request.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
    context_ = CreateActCtxW(&request);
    // Failure gives INVALID_HANDLE_VALUE, which is also why context_ starts as that value and
    // TearDown tests for it.
    ASSERT_NE(context_, INVALID_HANDLE_VALUE)
        << "the loader refuses the manifest, error " << GetLastError();
  }
  void TearDown() override {
    if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
  }

  // An absent setting or a failed query yields "(none)", so the expectation fails with a readable
  // value instead of an empty string.
  std::wstring Setting(const wchar_t* name_space, const wchar_t* name) {
    wchar_t value[256] = {};
    SIZE_T written = 0;
    if (!QueryActCtxSettingsW(0, context_, name_space, name, value, 256,
                              &written)) {
      return L"(none)";
    }
    return value;
  }

  // The identities of the assemblies the context holds, the program's own
  // first, as "name,processorArchitecture=...,version=...".
  std::vector<std::wstring> Assemblies() {
    // This first call only asks for the size; its expected failure is ignored, and the size check
    // below catches a real one.
    SIZE_T size = 0;
    QueryActCtxW(0, context_, nullptr, ActivationContextDetailedInformation,
                 nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size < sizeof(ACTIVATION_CONTEXT_DETAILED_INFORMATION) ||
        !QueryActCtxW(0, context_, nullptr,
                      ActivationContextDetailedInformation, buffer.data(), size,
                      nullptr)) {
      ADD_FAILURE() << "cannot query the context, error " << GetLastError();
      return {};
    }
    const auto& context_information =
        *reinterpret_cast<const ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(
            buffer.data());
    std::vector<std::wstring> identities;
    for (DWORD index = 1; index <= context_information.ulAssemblyCount;
         ++index) {
      // These size and buffer shadow the outer ones, which must stay alive because
      // context_information points into the outer buffer.
      SIZE_T size = 0;
      QueryActCtxW(0, context_, &index,
                   AssemblyDetailedInformationInActivationContext, nullptr, 0,
                   &size);
      std::vector<BYTE> buffer(size);
      // assembly is taken before the query but read only after the query has succeeded.
      const auto* assembly = reinterpret_cast<
          const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(
          buffer.data());
      if (size == 0 ||
          !QueryActCtxW(0, context_, &index,
                        AssemblyDetailedInformationInActivationContext,
                        buffer.data(), size, nullptr)) {
        ADD_FAILURE() << "cannot query assembly " << index;
        continue;
      }
      // The identity string lies inside buffer, so it is copied into a wstring before buffer is
      // freed at the end of the iteration.
      identities.emplace_back(assembly->lpAssemblyEncodedAssemblyIdentity);
    }
    return identities;
  }

  HANDLE context_ = INVALID_HANDLE_VALUE;
};

TEST_F(Manifest, AsksForPerMonitorDpiAwareness) {
  // Version 2 first; version 1 where the system knows no other.
  EXPECT_EQ(Setting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings",
                    L"dpiAwareness"),
            L"PerMonitorV2, PerMonitor");
  // Windows 8.1 reads only the older setting.
  EXPECT_EQ(Setting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings",
                    L"dpiAware"),
            L"true/pm");
}

TEST_F(Manifest, BringsCommonControls6) {
  bool found = false;
  for (const std::wstring& identity : Assemblies()) {
    // Matching at position 0 with the trailing comma keeps a longer name that merely starts the
    // same from counting.
    if (identity.find(L"Microsoft.Windows.Common-Controls,") == 0) {
      found = true;
      // Any 6.0.x version passes; only the major and minor numbers are fixed.
      EXPECT_NE(identity.find(L"version=\"6.0."), std::wstring::npos)
          << identity;
    }
  }
  EXPECT_TRUE(found) << "Common Controls are not in the program's context";
}

TEST_F(Manifest, NamesWindows10And11AndRunsAsItsCaller) {
  SIZE_T size = 0;
  QueryActCtxW(0, context_, nullptr,
               CompatibilityInformationInActivationContext, nullptr, 0, &size);
  // A smaller size could not hold a count and the one element checked below.
  ASSERT_GE(size, sizeof(CompatibilityInformation));
  std::vector<BYTE> buffer(size);
  ASSERT_TRUE(QueryActCtxW(0, context_, nullptr,
                           CompatibilityInformationInActivationContext,
                           buffer.data(), size, nullptr))
      << "error " << GetLastError();
  const auto* compatibility =
      reinterpret_cast<const CompatibilityInformation*>(buffer.data());
  // Windows 10 and Windows 11 share one id.
  const GUID windows10 = {0x8e0f7a12,
                          0xbfb3,
                          0x4fe8,
                          {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}};
  // Exactly one element: a second OS id or an element of another kind fails here.
  ASSERT_EQ(compatibility->count, 1u);
  EXPECT_EQ(compatibility->elements[0].type,
            ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS);
  EXPECT_TRUE(IsEqualGUID(compatibility->elements[0].id, windows10));

  // This structure has a fixed size, so unlike the queries above no size call comes first.
  ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION run_level = {};
  ASSERT_TRUE(QueryActCtxW(0, context_, nullptr,
                           RunlevelInformationInActivationContext, &run_level,
                           sizeof(run_level), nullptr))
      << "error " << GetLastError();
  EXPECT_EQ(run_level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
  EXPECT_FALSE(run_level.UiAccess);
}

}  // namespace
