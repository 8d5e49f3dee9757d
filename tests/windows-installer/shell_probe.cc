// Prints what the Windows shell sees, for the installer's test, in UTF-8,
// one item a line:
//   shell_probe folders      the Documents, Startup, Program Files, Start
//                            menu programs, Windows and local application
//                            data folders, then the Startup and Start menu
//                            programs folders of all users
//   shell_probe link PATH    the shortcut's target, working folder, arguments
//   shell_probe resources PATH
//                            the program's version information as
//                            Properties › Details reads it, NAME=VALUE, then
//                            the run level its manifest asks the loader for
#include <fcntl.h>
#include <io.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

void PrintLine(const wchar_t* text) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string line(size > 0 ? size - 1 : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, line.data(), size, nullptr,
                      nullptr);
  std::printf("%s\n", line.c_str());
}

bool PrintFolder(int csidl) {
  wchar_t path[MAX_PATH];
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT,
                              path))) {
    return false;
  }
  PrintLine(path);
  return true;
}

bool PrintFolders() {
  return PrintFolder(CSIDL_PERSONAL) && PrintFolder(CSIDL_STARTUP) &&
         PrintFolder(CSIDL_PROGRAM_FILES) && PrintFolder(CSIDL_PROGRAMS) &&
         PrintFolder(CSIDL_WINDOWS) && PrintFolder(CSIDL_LOCAL_APPDATA) &&
         PrintFolder(CSIDL_COMMON_STARTUP) &&
         PrintFolder(CSIDL_COMMON_PROGRAMS);
}

bool PrintLink(const wchar_t* path) {
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IShellLinkW,
                              reinterpret_cast<void**>(&link)))) {
    return false;
  }
  IPersistFile* file = nullptr;
  wchar_t target[MAX_PATH], folder[MAX_PATH], arguments[MAX_PATH];
  const bool read =
      SUCCEEDED(link->QueryInterface(IID_IPersistFile,
                                     reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(path, STGM_READ)) &&
      SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
      SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH)) &&
      SUCCEEDED(link->GetArguments(arguments, MAX_PATH));
  if (file) file->Release();
  link->Release();
  if (!read) return false;
  PrintLine(target);
  PrintLine(folder);
  PrintLine(arguments);
  return true;
}

const wchar_t* RunLevelName(ACTCTX_REQUESTED_RUN_LEVEL level) {
  switch (level) {
    case ACTCTX_RUN_LEVEL_AS_INVOKER:
      return L"asInvoker";
    case ACTCTX_RUN_LEVEL_HIGHEST_AVAILABLE:
      return L"highestAvailable";
    case ACTCTX_RUN_LEVEL_REQUIRE_ADMIN:
      return L"requireAdministrator";
    default:
      return L"unspecified";
  }
}

bool PrintResources(const wchar_t* path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  std::vector<BYTE> data(size);
  if (size == 0 || !GetFileVersionInfoW(path, 0, size, data.data())) {
    return false;
  }
  // The strings of the file's first language and code page.
  WORD* translation = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translation), &length) ||
      length < 2 * sizeof(WORD)) {
    return false;
  }
  wchar_t block[64];
  std::swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation[0],
                translation[1]);
  for (const wchar_t* name :
       {L"ProductName", L"ProductVersion", L"CompanyName", L"LegalCopyright",
        L"FileDescription", L"OriginalFilename"}) {
    wchar_t* value = nullptr;
    const std::wstring line =
        VerQueryValueW(data.data(), (std::wstring(block) + name).c_str(),
                       reinterpret_cast<void**>(&value), &length)
            ? std::wstring(name) + L"=" + value
            : std::wstring(name) + L" missing";
    PrintLine(line.c_str());
  }

  ACTCTXW request = {};
  request.cbSize = sizeof(request);
  request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  request.lpSource = path;
  request.lpResourceName = MAKEINTRESOURCEW(1);  // the program's manifest
  HANDLE context = CreateActCtxW(&request);
  if (context == INVALID_HANDLE_VALUE) return false;
  ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION run_level = {};
  const bool read =
      QueryActCtxW(0, context, nullptr, RunlevelInformationInActivationContext,
                   &run_level, sizeof(run_level), nullptr);
  ReleaseActCtx(context);
  if (!read) return false;
  PrintLine(
      (std::wstring(L"run level ") + RunLevelName(run_level.RunLevel)).c_str());
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  bool done = false;
  if (argc == 2 && std::wstring(argv[1]) == L"folders") {
    done = PrintFolders();
  } else if (argc == 3 && std::wstring(argv[1]) == L"link") {
    done = SUCCEEDED(CoInitialize(nullptr)) && PrintLink(argv[2]);
  } else if (argc == 3 && std::wstring(argv[1]) == L"resources") {
    done = PrintResources(argv[2]);
  } else {
    std::fprintf(stderr,
                 "usage: shell_probe folders | link PATH | resources PATH\n");
    return 2;
  }
  if (!done) std::fprintf(stderr, "shell_probe: failed\n");
  return done ? 0 : 1;
}
