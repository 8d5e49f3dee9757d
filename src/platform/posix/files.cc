#include "platform/files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/error_numbers.h"

namespace platform {

namespace {

// Gives the program's error number for the errno of a failed call.
int Failure(const std::string& name) {
  return ErrorNumberFromErrno(errno, name);
}

// Only a regular file can be one of the program's files, as on Windows. A
// directory is refused as Windows refuses it; a FIFO would block the open
// or the reads for ever, a device could feed an endless line: refused the
// same way. The open never waits (O_NONBLOCK) so the type can be looked at;
// a file kept open waits again (MakeBlocking).
int KeepIfRegular(int fd, const std::string& name) {
  struct stat status;
  if (fstat(fd, &status) != 0) {
    const int error = Failure(name);
    close(fd);
    return error;
  }
  if (!S_ISREG(status.st_mode)) {
    close(fd);
    return 5;
  }
  return 0;
}

// The program's opens set no other status flag: clearing them all clears
// O_NONBLOCK, in one call.
void MakeBlocking(int fd) { fcntl(fd, F_SETFL, 0); }

int OpenRegularForReading(const std::string& name, int* fd) {
  *fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (*fd < 0) return Failure(name);
  return KeepIfRegular(*fd, name);
}

// The effective user may write to `name`; errno tells why not.
bool CanWrite(const std::string& name) {
  return faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string FolderOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

// POSIX has no sharing modes: others may always read and write a file the
// program holds open.
class PosixFiles final : public Files {
 public:
  int OpenForReading(const std::string& name, FileHandle* file) override {
    int fd;
    const int error = OpenRegularForReading(name, &fd);
    if (error != 0) return error;
    MakeBlocking(fd);
    *file = fd;
    return 0;
  }

  // Writers take turns (two starts at once): one that wrote over the
  // record and cut it cannot cut another's longer record short. The lock
  // is held only from here to the close, and dies with the process.
  int CreateForWriting(const std::string& name, FileHandle* file) override {
    const int fd =
        open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    // ENXIO: a FIFO that nobody reads.
    if (fd < 0) return errno == ENXIO ? 5 : Failure(name);
    if (const int error = KeepIfRegular(fd, name)) return error;
    MakeBlocking(fd);
    int locked;
    do {
      locked = flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    *file = fd;
    return 0;
  }

  int ProbeForReading(const std::string& name) override {
    int fd;
    const int error = OpenRegularForReading(name, &fd);
    if (error == 0) close(fd);
    return error;
  }

  int ProbeForWriting(const std::string& name) override {
    struct stat status;
    if (stat(name.c_str(), &status) != 0) {
      const int error = Failure(name);
      // 2: there is none yet, but its folder is there.
      if (error != 2) return error;
      return CanWrite(FolderOf(name)) ? 0 : Failure(name);
    }
    if (!S_ISREG(status.st_mode)) return 5;
    return CanWrite(name) ? 0 : Failure(name);
  }

  FileKind KindOf(const std::string& name) override {
    struct stat status;
    if (stat(name.c_str(), &status) != 0) return FileKind::kNothing;
    if (S_ISREG(status.st_mode)) return FileKind::kFile;
    return S_ISDIR(status.st_mode) ? FileKind::kFolder : FileKind::kOther;
  }

  int Read(FileHandle file, char* buffer, std::size_t size,
           std::size_t* got) override {
    ssize_t n;
    do {
      n = read(static_cast<int>(file), buffer, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
      *got = 0;
      return Failure("");
    }
    *got = static_cast<std::size_t>(n);
    return 0;
  }

  int Write(FileHandle file, const char* data, std::size_t size) override {
    while (size > 0) {
      const ssize_t n = write(static_cast<int>(file), data, size);
      if (n < 0) {
        if (errno == EINTR) continue;
        return Failure("");
      }
      data += n;
      size -= static_cast<std::size_t>(n);
    }
    return 0;
  }

  int EndHere(FileHandle file) override {
    const int fd = static_cast<int>(file);
    const off_t end = lseek(fd, 0, SEEK_CUR);
    if (end < 0 || ftruncate(fd, end) != 0) return Failure("");
    return 0;
  }

  int Close(FileHandle file) override {
    return close(static_cast<int>(file)) == 0 ? 0 : Failure("");
  }
};

}  // namespace

Files& SystemFiles() {
  static PosixFiles files;
  return files;
}

}  // namespace platform
