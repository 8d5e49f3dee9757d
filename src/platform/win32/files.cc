#include "platform/files.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/wide_text.h"

namespace platform {

namespace {

HANDLE ToHandle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

// GetLastError after a failed call; never 0, which would read as success.
int LastError() {
  const DWORD error = GetLastError();
  return error != 0 ? static_cast<int>(error) : ERROR_GEN_FAILURE;
}

// Names are UTF-8, so any name passes: the program's own are ASCII, the
// checker's come from the wide command line.
int Open(const std::string& name, DWORD access, DWORD share, DWORD disposition,
         FileHandle* file) {
  const HANDLE handle =
      CreateFileW(win32::Utf8ToWide(name).c_str(), access, share, nullptr,
                  disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastError();
  *file = reinterpret_cast<FileHandle>(handle);
  return 0;
}

// The folder of `name`, either slash, "." for a bare name.
std::string FolderOf(const std::string& name) {
  const std::size_t separator = name.find_last_of("/\\");
  if (separator == std::string::npos) return ".";
  // "C:\x" lives in "C:\", not in the current folder of drive C.
  if (separator == 0 || (separator == 2 && name[1] == ':')) {
    return name.substr(0, separator + 1);
  }
  return name.substr(0, separator);
}

// A new or empty file takes room at its first write: 112 when the disk
// holding `folder` has none left for this user, quotas counted.
int RoomIn(const std::string& folder) {
  ULARGE_INTEGER available;
  if (!GetDiskFreeSpaceExW(win32::Utf8ToWide(folder).c_str(), &available,
                           nullptr, nullptr)) {
    return 0;
  }
  return available.QuadPart == 0 ? ERROR_DISK_FULL : 0;
}

class Win32Files final : public Files {
 public:
  int OpenForReading(const std::string& name, FileHandle* file) override {
    return Open(name, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, file);
  }

  int CreateForWriting(const std::string& name, FileHandle* file) override {
    return Open(name, GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS, file);
  }

  int ProbeForReading(const std::string& name) override {
    FileHandle file;
    const int error =
        Open(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
             OPEN_EXISTING, &file);
    if (error == 0) CloseHandle(ToHandle(file));
    return error;
  }

  int ProbeForWriting(const std::string& name) override {
    FileHandle file;
    const int error =
        Open(name, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING, &file);
    if (error == 0) {
      // Bytes written over a record that has some take no new room.
      LARGE_INTEGER size;
      const bool empty =
          GetFileSizeEx(ToHandle(file), &size) && size.QuadPart == 0;
      CloseHandle(ToHandle(file));
      return empty ? RoomIn(FolderOf(name)) : 0;
    }
    if (error != ERROR_FILE_NOT_FOUND) return error;
    // None yet: asking the folder for the right to add a file checks it
    // as creating one would, and adds none.
    const HANDLE folder = CreateFileW(
        win32::Utf8ToWide(FolderOf(name)).c_str(), FILE_ADD_FILE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return LastError();
    CloseHandle(folder);
    return RoomIn(FolderOf(name));
  }

  FileKind KindOf(const std::string& name) override {
    const DWORD attributes =
        GetFileAttributesW(win32::Utf8ToWide(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return FileKind::kNothing;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileKind::kFolder;
    return attributes & FILE_ATTRIBUTE_DEVICE ? FileKind::kOther
                                              : FileKind::kFile;
  }

  int Read(FileHandle file, char* buffer, std::size_t size,
           std::size_t* got) override {
    const DWORD wanted =
        static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
    DWORD read = 0;
    if (!ReadFile(ToHandle(file), buffer, wanted, &read, nullptr)) {
      *got = 0;
      return LastError();
    }
    *got = read;
    return 0;
  }

  int Write(FileHandle file, const char* data, std::size_t size) override {
    while (size > 0) {
      const DWORD wanted =
          static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
      DWORD written = 0;
      if (!WriteFile(ToHandle(file), data, wanted, &written, nullptr)) {
        return LastError();
      }
      // A write that takes nothing without failing: the disk has no room.
      if (written == 0) return ERROR_DISK_FULL;
      data += written;
      size -= written;
    }
    return 0;
  }

  int EndHere(FileHandle file) override {
    return SetEndOfFile(ToHandle(file)) ? 0 : LastError();
  }

  int Close(FileHandle file) override {
    return CloseHandle(ToHandle(file)) ? 0 : LastError();
  }
};

}  // namespace

Files& SystemFiles() {
  static Win32Files files;
  return files;
}

}  // namespace platform
