// Prints what the Windows shell sees, for the installer's test, in UTF-8,
// one item a line:
//   shell_probe folders      the Documents, Startup, Program Files, Start
//                            menu programs and Windows folders
//   shell_probe link PATH    the shortcut's target, working folder, arguments
#include <fcntl.h>
#include <io.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <string>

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
         PrintFolder(CSIDL_WINDOWS);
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

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  bool done = false;
  if (argc == 2 && std::wstring(argv[1]) == L"folders") {
    done = PrintFolders();
  } else if (argc == 3 && std::wstring(argv[1]) == L"link") {
    done = SUCCEEDED(CoInitialize(nullptr)) && PrintLink(argv[2]);
  } else {
    std::fprintf(stderr, "usage: shell_probe folders | link PATH\n");
    return 2;
  }
  if (!done) std::fprintf(stderr, "shell_probe: failed\n");
  return done ? 0 : 1;
}
