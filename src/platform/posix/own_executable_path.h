#ifndef DRAVONE_PLATFORM_POSIX_OWN_EXECUTABLE_PATH_H_
#define DRAVONE_PLATFORM_POSIX_OWN_EXECUTABLE_PATH_H_

#include <string>

namespace platform {

// The running program's full path; empty when the system does not tell.
std::string OwnExecutablePath();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_OWN_EXECUTABLE_PATH_H_
