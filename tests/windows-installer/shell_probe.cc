// Prints what the Windows shell sees, for the installer's test, in UTF-8,
// one item a line:
//   shell_probe folders      the Documents, Startup, Program Files, Start
//                            menu programs, Windows and local application
//                            data folders, then the Startup and Start menu
//                            programs folders of all users
//   shell_probe link PATH    the shortcut's target, working folder,
//                            arguments, and icon as "FILE,INDEX"
//   shell_probe resources PATH
//                            the program's version information as
//                            Properties › Details reads it, NAME=VALUE, then
//                            the run level its manifest asks the loader for
//   shell_probe icon PATH    the file's first icon, as the shell takes it,
//                            written out as an .ico file (binary)
//   shell_probe limited COMMAND_LINE
//                            runs the command with the token Windows gives
//                            an administrator's programs before approval
//                            (the linked, limited one), and ends as it ends
//   shell_probe console TEXT the screen of the console of the one cmd.exe
//                            running, once it shows TEXT (a minute at
//                            most), then a key pressed in it
#include <windows.h>
// After windows.h.
#include <fcntl.h>
#include <io.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(),
                                       static_cast<int>(text.size()), nullptr,
                                       0, nullptr, nullptr);
  std::string bytes(size > 0 ? size : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                      bytes.data(), size, nullptr, nullptr);
  return bytes;
}

void PrintLine(const wchar_t* text) { std::printf("%s\n", Utf8(text).c_str()); }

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
  wchar_t target[MAX_PATH], folder[MAX_PATH], arguments[MAX_PATH],
      icon[MAX_PATH];
  int icon_index = 0;
  const bool read =
      SUCCEEDED(link->QueryInterface(IID_IPersistFile,
                                     reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(path, STGM_READ)) &&
      SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
      SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH)) &&
      SUCCEEDED(link->GetArguments(arguments, MAX_PATH)) &&
      SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &icon_index));
  if (file) file->Release();
  link->Release();
  if (!read) return false;
  PrintLine(target);
  PrintLine(folder);
  PrintLine(arguments);
  PrintLine((std::wstring(icon) + L"," + std::to_wstring(icon_index)).c_str());
  return true;
}

// The .ico file of a group icon: its header and entries, then each image
// in the order of the entries.
#pragma pack(push, 2)
struct GroupEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bit_count;
  DWORD bytes;
  WORD id;
};
struct FileEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bit_count;
  DWORD bytes;
  DWORD offset;
};
#pragma pack(pop)

BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
  auto* kept = reinterpret_cast<std::wstring*>(first);
  *kept = IS_INTRESOURCE(name)
              ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
              : std::wstring(name);
  return FALSE;
}

bool LoadBytes(HMODULE module, LPCWSTR name, LPCWSTR type,
               std::vector<BYTE>* bytes) {
  const HRSRC found = FindResourceW(module, name, type);
  const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* data =
      static_cast<const BYTE*>(loaded ? LockResource(loaded) : nullptr);
  if (data == nullptr) return false;
  bytes->assign(data, data + SizeofResource(module, found));
  return true;
}

bool WriteIcon(const wchar_t* path) {
  const HMODULE module =
      LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return false;
  // The first group by name is the one the shell shows for the file.
  std::wstring first;
  EnumResourceNamesW(module, RT_GROUP_ICON, TakeFirstName,
                     reinterpret_cast<LONG_PTR>(&first));
  std::vector<BYTE> group;
  bool read =
      !first.empty() && LoadBytes(module, first.c_str(), RT_GROUP_ICON, &group);
  const std::size_t count =
      read && group.size() >= 6 ? *reinterpret_cast<WORD*>(&group[4]) : 0;
  read = read && group.size() >= 6 + count * sizeof(GroupEntry);
  std::vector<BYTE> out(6 + count * sizeof(FileEntry));
  if (read) std::copy(group.begin(), group.begin() + 6, out.begin());
  for (std::size_t i = 0; read && i < count; ++i) {
    GroupEntry entry;
    std::memcpy(&entry, &group[6 + i * sizeof(GroupEntry)], sizeof(entry));
    std::vector<BYTE> image;
    read = LoadBytes(module, MAKEINTRESOURCEW(entry.id), RT_ICON, &image);
    const FileEntry written = {entry.width,   entry.height,
                               entry.colours, entry.reserved,
                               entry.planes,  entry.bit_count,
                               entry.bytes,   static_cast<DWORD>(out.size())};
    std::memcpy(&out[6 + i * sizeof(FileEntry)], &written, sizeof(written));
    out.insert(out.end(), image.begin(), image.end());
  }
  FreeLibrary(module);
  if (!read || count == 0) return false;
  return std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
}

// The token an administrator's programs get before Windows approves more:
// the one linked to this process's elevated token.
int RunLimited(const wchar_t* command_line) {
  HANDLE own = nullptr;
  TOKEN_LINKED_TOKEN linked = {};
  DWORD size = 0;
  HANDLE limited = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &own) ||
      !GetTokenInformation(own, TokenLinkedToken, &linked, sizeof(linked),
                           &size) ||
      !DuplicateTokenEx(linked.LinkedToken, MAXIMUM_ALLOWED, nullptr,
                        SecurityImpersonation, TokenPrimary, &limited)) {
    return -1;
  }
  std::wstring line = command_line;
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started = {};
  if (!CreateProcessAsUserW(limited, nullptr, line.data(), nullptr, nullptr,
                            FALSE, 0, nullptr, nullptr, &startup, &started)) {
    return -1;
  }
  WaitForSingleObject(started.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(started.hProcess, &code);
  return static_cast<int>(code);
}

// Waits up to a minute for a cmd.exe whose console shows `wanted`.
bool ReadConsole(const std::wstring& wanted) {
  for (int tries = 0; tries < 600; ++tries, Sleep(100)) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W process = {};
    process.dwSize = sizeof(process);
    DWORD cmd = 0;
    for (BOOL more = Process32FirstW(snapshot, &process); more;
         more = Process32NextW(snapshot, &process)) {
      if (_wcsicmp(process.szExeFile, L"cmd.exe") == 0) {
        cmd = process.th32ProcessID;
      }
    }
    CloseHandle(snapshot);
    FreeConsole();
    if (cmd == 0 || !AttachConsole(cmd)) continue;
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (screen == INVALID_HANDLE_VALUE ||
        !GetConsoleScreenBufferInfo(screen, &info)) {
      continue;
    }
    std::wstring text;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
      std::wstring line(info.dwSize.X, L' ');
      DWORD got = 0;
      ReadConsoleOutputCharacterW(screen, line.data(), info.dwSize.X,
                                  COORD{0, row}, &got);
      line.resize(line.find_last_not_of(L' ') + 1);
      text += line + L"\n";
    }
    CloseHandle(screen);
    if (text.find(wanted) == std::wstring::npos) continue;
    const std::string utf8 = Utf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    // The key that pause waits for.
    const HANDLE keys = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    INPUT_RECORD press[2] = {};
    for (int i = 0; i < 2; ++i) {
      press[i].EventType = KEY_EVENT;
      press[i].Event.KeyEvent.bKeyDown = i == 0;
      press[i].Event.KeyEvent.wRepeatCount = 1;
      press[i].Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
      press[i].Event.KeyEvent.uChar.UnicodeChar = L'\r';
    }
    DWORD written = 0;
    WriteConsoleInputW(keys, press, 2, &written);
    CloseHandle(keys);
    FreeConsole();
    return written == 2;
  }
  return false;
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
  } else if (argc == 3 && std::wstring(argv[1]) == L"icon") {
    done = WriteIcon(argv[2]);
  } else if (argc == 3 && std::wstring(argv[1]) == L"limited") {
    const int code = RunLimited(argv[2]);
    if (code == -1) std::fprintf(stderr, "shell_probe: cannot run it\n");
    return code == -1 ? 125 : code;
  } else if (argc == 3 && std::wstring(argv[1]) == L"console") {
    done = ReadConsole(argv[2]);
  } else {
    std::fprintf(stderr,
                 "usage: shell_probe folders | link PATH | resources PATH | "
                 "icon PATH | limited COMMAND_LINE | console TEXT\n");
    return 2;
  }
  if (!done) std::fprintf(stderr, "shell_probe: failed\n");
  return done ? 0 : 1;
}
