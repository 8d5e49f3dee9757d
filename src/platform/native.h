#ifndef DRAVONE_PLATFORM_NATIVE_H_
#define DRAVONE_PLATFORM_NATIVE_H_

#include <memory>

#include "platform/platform.h"

namespace platform {

// The platform of the system the program was built for. Each backend
// (posix, win32) defines it.
std::unique_ptr<Platform> CreateNativePlatform(int argc, char** argv);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_NATIVE_H_
