/*
 * Maps an errno from a failed call on a file to the program's error number, through a fixed table.
 * ENOENT is split by looking at the file's folder with stat. Any errno not in the table is offset
 * by 10000, so 7 gives 10007.
 */
#include "platform/posix/error_numbers.h"

#include <errno.h>
#include <sys/stat.h>

namespace platform {

namespace {

// ENOENT also stands for a missing directory on the way to the file.
bool ParentDirectoryMissing(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return false;
  // "/x" has the root "/" as its folder; a name without a slash is never taken as a missing
  // folder.
  const std::string parent = slash == 0 ? "/" : name.substr(0, slash);
  struct stat status;
  return stat(parent.c_str(), &status) != 0 || !S_ISDIR(status.st_mode);
}

}  // namespace

int ErrorNumberFromErrno(int error, const std::string& name) {
  switch (error) {
    case ENOENT:
      // For "a/b" failing with ENOENT, a missing or non-folder "a" gives 3, an existing folder "a"
      // gives 2.
      return ParentDirectoryMissing(name) ? 3 : 2;
    case ENOTDIR:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
      return 5;
    case ENOSPC:
      return 112;
    case EROFS:
      return 19;
    case EBUSY:
    case ETXTBSY:
      return 32;
    case ENAMETOOLONG:
      return 206;
    case EDQUOT:
      return 1295;
    case EIO:
      return 1117;
    case ELOOP:
      return 1921;
    default:
      return 10000 + error;
  }
}

}  // namespace platform
