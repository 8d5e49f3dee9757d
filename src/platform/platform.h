#ifndef DRAVONE_PLATFORM_PLATFORM_H_
#define DRAVONE_PLATFORM_PLATFORM_H_

#include "platform/boxes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/process.h"

namespace platform {

// Everything the program needs from the operating system, one role each.
// `main` picks the system's; tests hand in scripted ones.
struct Platform {
  Files& files;
  Clock& clock;
  Boxes& boxes;
  Process& process;
};

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PLATFORM_H_
