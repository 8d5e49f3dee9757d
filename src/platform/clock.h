#ifndef DRAVONE_PLATFORM_CLOCK_H_
#define DRAVONE_PLATFORM_CLOCK_H_

#include <cstdint>
#include <string>

namespace platform {

// One reading of the local clock.
struct ClockReading {
  std::uint16_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t day = 0;
  std::uint16_t hour = 0;
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
  std::uint16_t millisecond = 0;
};

// The local clock and the user's regional date and time formats.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual ClockReading ReadClock() = 0;
  // The reading's date in the user's short date format, and its time of
  // day in the user's long time format, as the program's bytes.
  virtual std::string FormatShortDate(const ClockReading& reading) = 0;
  virtual std::string FormatLongTime(const ClockReading& reading) = 0;
  // Whether the local calendar has the day: false for a day the time zone
  // skipped (Samoa went from 2011-12-29 to 2011-12-31), which the clock
  // never reads.
  virtual bool DayExists(int year, int month, int day) = 0;
};

// The system's clock (posix/clock.cc, win32/clock.cc).
Clock& SystemClock();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_CLOCK_H_
