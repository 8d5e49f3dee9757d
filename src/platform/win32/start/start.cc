// dravone-start.exe, what Dravone's shortcuts start. Windows keeps the
// user's Documents where OneDrive's folder backup or a folder redirection
// last put it, which may change at any time after Dravone is installed, so
// no shortcut can name it: this asks Windows for it at each start
// (FOLDERID_Documents), makes it the current folder, where the program
// reads its list, and starts there, by its one argument:
//   (none)    dravone.exe, as at login; ends with its exit code
//   edit      Notepad on the list
//   check     dravone-check on the list, in a console kept open
//   welcome   the first list, whose welcome is dated today, when Documents
//             has none: for the setup, and for each account's first login
//             after an install for all users
#include <windows.h>
// After windows.h.
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "platform/win32/documents_folder.h"
#include "platform/win32/wide_text.h"

namespace {

// Exit codes of its own, beside the program's 0 and 1.
constexpr int kNoDocuments = 2;
constexpr int kCannotStart = 3;
constexpr int kCannotWriteList = 4;

constexpr wchar_t kListName[] = L"dravone.txt";

void Complain(const std::wstring& text) {
  MessageBoxW(nullptr, text.c_str(), L"Dravone", MB_OK | MB_ICONERROR);
}

std::wstring ErrorNumber(unsigned long error) {
  wchar_t number[16];
  std::swprintf(number, 16, error > 0xFFFF ? L"0x%08lX" : L"%lu", error);
  return number;
}

// The folder this program lies in, with its final backslash.
std::wstring OwnFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(),
                                            static_cast<DWORD>(path.size()));
    if (length == 0) return L"";
    if (length < path.size()) {
      path.resize(length);
      return path.substr(0, path.find_last_of(L'\\') + 1);
    }
    path.resize(path.size() * 2);
  }
}

std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

// Starts `program` with `command_line` in the current folder; with `wait`,
// gives its exit code once it ends.
int Start(const std::wstring& program, std::wstring command_line, bool wait) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started = {};
  if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr,
                      FALSE, 0, nullptr, nullptr, &startup, &started)) {
    Complain(L"Não é possível iniciar " + program + L" (erro " +
             ErrorNumber(GetLastError()) + L").");
    return kCannotStart;
  }
  CloseHandle(started.hThread);
  DWORD code = 0;
  if (wait) {
    WaitForSingleObject(started.hProcess, INFINITE);
    GetExitCodeProcess(started.hProcess, &code);
  }
  CloseHandle(started.hProcess);
  return static_cast<int>(code);
}

std::wstring SystemFolder(UINT(WINAPI* get)(LPWSTR, UINT)) {
  wchar_t folder[MAX_PATH];
  const UINT length = get(folder, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(folder, length) : L"";
}

void ReplaceAll(std::string& text, const std::string& from,
                const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The first list, from the one this program carries: a welcome dated today
// that names where the list is, then the examples; UTF-8 with its
// byte-order mark (Notepad before Windows 10 1903 takes UTF-8 without one
// for the ANSI code page), lines ending in CR LF. A list already there is
// the user's, and stays.
int WriteFirstList(const std::wstring& folder) {
  const HRSRC found = FindResourceW(nullptr, L"FIRST_LIST", RT_RCDATA);
  const HGLOBAL loaded =
      found != nullptr ? LoadResource(nullptr, found) : nullptr;
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return kCannotWriteList;
  const std::string model(static_cast<const char*>(bytes),
                          SizeofResource(nullptr, found));

  SYSTEMTIME today;
  GetLocalTime(&today);
  char date[16];
  std::snprintf(date, sizeof(date), "%04u-%02u-%02u", today.wYear, today.wMonth,
                today.wDay);
  // A single "&" in a box underlines the next character.
  std::string path = platform::win32::WideToUtf8(folder + L"\\" + kListName);
  ReplaceAll(path, "&", "&&");
  std::string list = "\xEF\xBB\xBF";
  for (const char byte : model) {
    if (byte == '\n') list += '\r';
    if (byte != '\r') list += byte;
  }
  ReplaceAll(list, "@DATE@", date);
  ReplaceAll(list, "@LIST@", path);

  const HANDLE file =
      CreateFileW((folder + L"\\" + kListName).c_str(), GENERIC_WRITE, 0,
                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return GetLastError() == ERROR_FILE_EXISTS ? 0 : kCannotWriteList;
  }
  DWORD written = 0;
  const bool whole =
      WriteFile(file, list.data(), static_cast<DWORD>(list.size()), &written,
                nullptr) &&
      written == list.size();
  return CloseHandle(file) && whole ? 0 : kCannotWriteList;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  const std::wstring what =
      arguments != nullptr && count > 1 ? arguments[1] : L"";
  LocalFree(arguments);
  const bool welcome = what == L"welcome";
  if (what != L"" && what != L"edit" && what != L"check" && !welcome) {
    Complain(L"dravone-start: \"" + what +
             L"\" não é um pedido: use edit, check, welcome ou nenhum.");
    return kCannotStart;
  }

  std::wstring documents;
  long error = 0;
  // The setup's list goes to a Documents not yet made; a start in a folder
  // that is not there would read no list and leave its record elsewhere.
  if (!platform::win32::FindDocumentsFolder(welcome, &documents, &error)) {
    if (!welcome) {
      Complain(
          L"O Dravone não encontra a sua pasta Documentos, onde está a "
          L"lista de lembretes (erro " +
          ErrorNumber(static_cast<unsigned long>(error)) + L").");
    }
    return kNoDocuments;
  }
  if (!SetCurrentDirectoryW(documents.c_str())) {
    if (!welcome) {
      Complain(
          L"O Dravone não consegue entrar na sua pasta Documentos, "
          L"onde está a lista de lembretes:\r\n" +
          documents + L"\r\n(erro " + ErrorNumber(GetLastError()) + L").");
    }
    return kNoDocuments;
  }

  const std::wstring own = OwnFolder();
  if (welcome) return WriteFirstList(documents);
  if (what == L"edit") {
    const std::wstring notepad =
        SystemFolder(GetWindowsDirectoryW) + L"\\notepad.exe";
    return Start(notepad,
                 Quoted(notepad) + L" " + Quoted(documents + L"\\" + kListName),
                 false);
  }
  if (what == L"check") {
    // The console stays until a key is pressed, so the report can be read.
    const std::wstring cmd = SystemFolder(GetSystemDirectoryW) + L"\\cmd.exe";
    return Start(cmd,
                 Quoted(cmd) + L" /c \"" + Quoted(own + L"dravone-check.exe") +
                     L" " + kListName + L" & pause\"",
                 false);
  }
  const std::wstring program = own + L"dravone.exe";
  return Start(program, Quoted(program), true);
}
