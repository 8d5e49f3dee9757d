#ifndef DRAVONE_PLATFORM_POSIX_LOCAL_CLOCK_H_
#define DRAVONE_PLATFORM_POSIX_LOCAL_CLOCK_H_

#include <string>

#include "platform/platform.h"

namespace platform::posix_clock {

ClockReading ReadLocalClock();
// In the formats of the user's locale (LC_TIME), which the program takes
// at start-up.
std::string FormatShortDate(const ClockReading& reading);
std::string FormatLongTime(const ClockReading& reading);

}  // namespace platform::posix_clock

#endif  // DRAVONE_PLATFORM_POSIX_LOCAL_CLOCK_H_
