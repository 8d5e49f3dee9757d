#ifndef DRAVONE_PLATFORM_FILES_H_
#define DRAVONE_PLATFORM_FILES_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// An open file of the system: a descriptor on POSIX, a HANDLE on Win32.
using FileHandle = std::intptr_t;

// What a name stands for, for messages.
enum class FileKind { kNothing, kFile, kFolder, kOther };

// Why the system refuses to write a file where its error number alone does
// not tell, for messages.
enum class WriteBar {
  kNone,
  // A symbolic link to a file that is not there, in a folder that is
  // missing or refuses a new file.
  kLinkTarget,
  // Another user's file in a folder with the sticky bit that others may
  // write too: Linux opens it for writing only to its owner or the
  // folder's (fs.protected_regular), root not excepted.
  kSharedFolder,
  // Marked append-only or immutable: no one may write it over.
  kLocked,
};

// The raw file calls under the text-file layer: the seam where tests fail
// any call they choose. Each gives 0 on success or the program's error
// number: the Windows number for the cause (2 no such file, 3 missing
// folder, 4 too many open files, 5 access denied or not a plain file, 32
// sharing violation, 112 disk full, ...), the same on every system.
class Files {
 public:
  virtual ~Files() = default;

  // Opens an existing file for reading; others may read it, not write it.
  virtual int OpenForReading(const std::string& name, FileHandle* file) = 0;
  // Opens the file for writing from its start, creating it when there is
  // none; others may read it, not write it. Its old bytes stay until
  // EndHere cuts them off, so the file is never empty on the way.
  virtual int CreateForWriting(const std::string& name, FileHandle* file) = 0;
  // Opens an existing file for reading while others may read and write it,
  // and releases it at once.
  virtual int ProbeForReading(const std::string& name) = 0;
  // Whether CreateForWriting(name) could open the file and a few bytes be
  // written to it: the file as it is, or the folder it would be created in
  // when there is none, through any symbolic links. A new or empty file
  // needs room: 112 when its disk has none left for this user. Writes,
  // creates and cuts nothing.
  virtual int ProbeForWriting(const std::string& name) = 0;
  // What bars writing `name`, for messages. Systems without such bars keep
  // kNone.
  virtual WriteBar WhatBarsWriting(const std::string&) {
    return WriteBar::kNone;
  }
  // A file, a folder, another kind (a FIFO, a device), or nothing there.
  virtual FileKind KindOf(const std::string& name) = 0;
  // Reads up to `size` bytes; `*got` is 0 at the end of the file.
  virtual int Read(FileHandle file, char* buffer, std::size_t size,
                   std::size_t* got) = 0;
  // Writes all `size` bytes or fails.
  virtual int Write(FileHandle file, const char* data, std::size_t size) = 0;
  // Ends a file open for writing after the last byte written: whatever
  // stood beyond it is gone.
  virtual int EndHere(FileHandle file) = 0;
  virtual int Close(FileHandle file) = 0;
};

// The system's files (posix/files.cc, win32/files.cc).
Files& SystemFiles();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_FILES_H_
