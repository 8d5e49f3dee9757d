/*
 * Builds a platform ClockReading from calendar fields for scripting the clock, with the time of
 * day defaulting to midnight.
 */
#ifndef DRAVONE_TESTS_SUPPORT_CLOCK_READINGS_H_
#define DRAVONE_TESTS_SUPPORT_CLOCK_READINGS_H_

#include "platform/platform.h"

namespace testing_support {

inline platform::ClockReading At(int year, int month, int day, int hour = 0,
                                 int minute = 0, int second = 0,
                                 int millisecond = 0) {
  platform::ClockReading reading;
  // Each field is cast to std::uint16_t, so values out of range wrap: -1 gives 65535 and 65536
  // gives 0.
  reading.year = static_cast<std::uint16_t>(year);
  reading.month = static_cast<std::uint16_t>(month);
  reading.day = static_cast<std::uint16_t>(day);
  reading.hour = static_cast<std::uint16_t>(hour);
  reading.minute = static_cast<std::uint16_t>(minute);
  reading.second = static_cast<std::uint16_t>(second);
  reading.millisecond = static_cast<std::uint16_t>(millisecond);
  return reading;
}

}  // namespace testing_support

#endif  // DRAVONE_TESTS_SUPPORT_CLOCK_READINGS_H_
