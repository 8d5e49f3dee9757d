#ifndef DRAVONE_PLATFORM_POSIX_ERROR_NUMBERS_H_
#define DRAVONE_PLATFORM_POSIX_ERROR_NUMBERS_H_

#include <string>

namespace platform {

// The program's error number for an errno from a call on the file `name`:
// the number Windows gives for the same cause, so reports read the same on
// both systems; 10000 + errno when Windows has no such cause.
int ErrorNumberFromErrno(int error, const std::string& name);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_ERROR_NUMBERS_H_
