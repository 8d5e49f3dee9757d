/*
 * Gives the portable layer the process's arguments, its executable file name, a SHA-256 of its own
 * file less a trailer, and a way to exit. Arguments are split from the system's command line with
 * the first word dropped. The file name is the own path in the ANSI code page, with the folder
 * removed. The hash maps the whole executable read-only through MappedFile and hashes it in one
 * CNG call, so the hashed part must fit in a ULONG.
 */
#include "platform/process.h"

#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>

#include <limits>

#include "platform/portable/command_line.h"

namespace platform {

namespace {

std::wstring OwnPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(),
                                            static_cast<DWORD>(path.size()));
    if (length == 0) return std::wstring();
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// In the ANSI code page, as the program holds its texts.
std::string ToAnsi(const std::wstring& wide) {
  // A first call with no buffer gives the size needed; zero, on failure or for an empty path,
  // leaves the text empty.
  const int size =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                          nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) {
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                        text.data(), size, nullptr, nullptr);
  }
  return text;
}

// The own file mapped for reading; released on every way out.
struct MappedFile {
  HANDLE file = INVALID_HANDLE_VALUE;
  HANDLE mapping = nullptr;
  const unsigned char* bytes = nullptr;
  unsigned long long size = 0;
  // Unmaps the view before closing the mapping and file handles it came from, the reverse of Map's
  // order.
  ~MappedFile() {
    if (bytes != nullptr) UnmapViewOfFile(bytes);
    if (mapping != nullptr) CloseHandle(mapping);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
  bool Map(const std::wstring& path) {
    file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                       OPEN_EXISTING, 0, nullptr);
    LARGE_INTEGER length;
    if (file == INVALID_HANDLE_VALUE || !GetFileSizeEx(file, &length)) {
      return false;
    }
    size = static_cast<unsigned long long>(length.QuadPart);
    // Sizes of 0 and 0 map the whole file; for an empty file CreateFileMappingW fails, so Map
    // returns false.
    mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapping == nullptr) return false;
    bytes = static_cast<const unsigned char*>(
        MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0));
    return bytes != nullptr;
  }
};

// The command line as the system holds it (GetCommandLineA), split as the C
// run-time splits it.
class Win32Process final : public Process {
 public:
  std::vector<std::string> Arguments() override {
    std::vector<std::string> words = SplitCommandLine(GetCommandLineA());
    // The first word is the program itself, not an argument.
    words.erase(words.begin());
    return words;
  }

  std::string ExecutableFileName() override {
    const std::string path = ToAnsi(OwnPath());
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }

  bool HashOwnExecutable(std::size_t trailer_size, Sha256Digest* digest,
                         std::string* trailer) override {
    const std::wstring path = OwnPath();
    MappedFile own;
    if (path.empty() || !own.Map(path) || own.size < trailer_size ||
        own.size - trailer_size > std::numeric_limits<ULONG>::max()) {
      return false;
    }
    const unsigned long long hashed = own.size - trailer_size;
    BCRYPT_ALG_HANDLE sha256 = nullptr;
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(
            &sha256, BCRYPT_SHA256_ALGORITHM, nullptr, 0))) {
      return false;
    }
    // With no secret, BCryptHash is a plain one-shot SHA-256 of the mapped bytes.
    const bool hashed_ok = BCRYPT_SUCCESS(
        BCryptHash(sha256, nullptr, 0, const_cast<PUCHAR>(own.bytes),
                   static_cast<ULONG>(hashed), digest->data(),
                   static_cast<ULONG>(digest->size())));
    BCryptCloseAlgorithmProvider(sha256, 0);
    if (!hashed_ok) return false;
    // The trailer is the last trailer_size bytes, copied out of the view before MappedFile unmaps
    // it.
    trailer->assign(reinterpret_cast<const char*>(own.bytes) + hashed,
                    trailer_size);
    return true;
  }

  // ExitProcess ends every thread of the process and never returns, as [[noreturn]] promises.
  [[noreturn]] void Exit(int code) override {
    ::ExitProcess(static_cast<UINT>(code));
  }
};

}  // namespace

// The arguments are ignored: Arguments reads the system's own command line instead.
Process& SystemProcess(int, char**) {
  static Win32Process process;
  return process;
}

}  // namespace platform
