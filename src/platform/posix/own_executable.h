#ifndef DRAVONE_PLATFORM_POSIX_OWN_EXECUTABLE_H_
#define DRAVONE_PLATFORM_POSIX_OWN_EXECUTABLE_H_

#include <cstddef>
#include <string>

#include "platform/platform.h"

namespace platform::posix_executable {

// The running program's file name, without its directory.
std::string FileName();

bool Hash(std::size_t trailer_size, Sha256Digest* digest, std::string* trailer);

}  // namespace platform::posix_executable

#endif  // DRAVONE_PLATFORM_POSIX_OWN_EXECUTABLE_H_
