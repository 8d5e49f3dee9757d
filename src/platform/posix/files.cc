#include "platform/files.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

// The most symbolic links Linux follows in one name (MAXSYMLINKS).
constexpr int kMostLinksFollowed = 40;

// The name an open of `name` ends at, through its symbolic links: each
// target read from its own link's folder, as the system does. The end may
// not exist: an open with O_CREAT creates it there.
int FollowLinks(const std::string& name, std::string* end) {
  std::string at = name;
  for (int followed = 0;; ++followed) {
    char target[PATH_MAX];
    const ssize_t length = readlink(at.c_str(), target, sizeof target);
    if (length < 0) {
      // Not a link, or nothing there: the stat that follows tells which.
      if (errno != EINVAL && errno != ENOENT && errno != ENOTDIR) {
        return Failure(at);
      }
      *end = at;
      return 0;
    }
    if (followed == kMostLinksFollowed) {
      return ErrorNumberFromErrno(ELOOP, name);
    }
    if (static_cast<std::size_t>(length) == sizeof target) {
      return ErrorNumberFromErrno(ENAMETOOLONG, name);
    }
    const std::string next(target, static_cast<std::size_t>(length));
    at = next[0] == '/' ? next : FolderOf(at) + "/" + next;
  }
}

// A write needs a block of the disk holding `name` for a file that has
// none: ordinary users may not take the blocks reserved for root.
int RoomFor(const std::string& name) {
  struct statvfs disk;
  // Unknown, or a file system that counts no blocks: no cause to foresee.
  if (statvfs(name.c_str(), &disk) != 0 || disk.f_blocks == 0) return 0;
  const auto free_blocks = geteuid() == 0 ? disk.f_bfree : disk.f_bavail;
  return free_blocks == 0 ? ErrorNumberFromErrno(ENOSPC, name) : 0;
}

// Marked append-only or immutable (chattr +a, +i). statx reads the marks
// without opening the file, so a file the caller may not read shows them
// too.
bool Locked(const std::string& name) {
  struct statx status;
  return statx(AT_FDCWD, name.c_str(), 0, 0, &status) == 0 &&
         (status.stx_attributes & (STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE)) !=
             0;
}

// fs.protected_regular: 0 when it cannot be read, as on systems without it.
int ProtectedRegular() {
  const int fd = open("/proc/sys/fs/protected_regular", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char value = '0';
  const ssize_t got = read(fd, &value, 1);
  close(fd);
  return got == 1 && value >= '0' && value <= '9' ? value - '0' : 0;
}

// Linux refuses an open with O_CREAT of an existing regular file in a
// sticky folder when the file is neither the caller's nor the folder
// owner's, and the folder is writable by all, or with fs.protected_regular
// at 2 by its group (may_create_in_sticky in fs/namei.c). No capability
// lifts it.
bool RefusedInStickyFolder(const std::string& name, const struct stat& file) {
  const int protection = ProtectedRegular();
  struct stat folder;
  if (protection == 0 || stat(FolderOf(name).c_str(), &folder) != 0 ||
      (folder.st_mode & S_ISVTX) == 0 || file.st_uid == folder.st_uid ||
      file.st_uid == geteuid()) {
    return false;
  }
  return (folder.st_mode & S_IWOTH) != 0 ||
         (protection >= 2 && (folder.st_mode & S_IWGRP) != 0);
}

struct WriteOutlook {
  int error = 0;
  WriteBar bar = WriteBar::kNone;
};

// What CreateForWriting(name) and a first write would meet.
WriteOutlook ForeseeWriting(const std::string& name) {
  // The system's own walk first: it may refuse to follow a link
  // (fs.protected_symlinks) that reading the links finds nothing wrong with.
  struct stat status;
  if (stat(name.c_str(), &status) != 0 && errno != ENOENT && errno != ENOTDIR) {
    return {Failure(name)};
  }
  std::string end;
  if (const int error = FollowLinks(name, &end)) return {error};
  if (stat(end.c_str(), &status) != 0) {
    const int error = Failure(end);
    const WriteBar through_link =
        end != name ? WriteBar::kLinkTarget : WriteBar::kNone;
    // 3: the folder the file would be created in is missing.
    if (error == 3) return {error, through_link};
    if (error != 2) return {error};
    const std::string folder = FolderOf(end);
    if (!CanWrite(folder)) {
      const int refused = Failure(folder);
      return {refused, refused == 5 ? through_link : WriteBar::kNone};
    }
    return {RoomFor(folder)};
  }
  if (!S_ISREG(status.st_mode)) return {5};
  if (RefusedInStickyFolder(end, status)) return {5, WriteBar::kSharedFolder};
  // An append-only file passes the access check: the open for writing
  // without O_APPEND fails.
  if (Locked(end)) return {5, WriteBar::kLocked};
  if (!CanWrite(end)) return {Failure(end)};
  // Bytes written over a record that has some take no new block.
  return {status.st_size == 0 ? RoomFor(end) : 0};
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
    return ForeseeWriting(name).error;
  }

  WriteBar WhatBarsWriting(const std::string& name) override {
    return ForeseeWriting(name).bar;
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
