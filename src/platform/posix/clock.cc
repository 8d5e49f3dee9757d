#include "platform/clock.h"

#include <langinfo.h>
#include <time.h>

#include "platform/posix/user_locale.h"

namespace platform {

namespace {

std::string FormatWith(const char* format, const ClockReading& reading) {
  struct tm fields = {};
  fields.tm_year = reading.year - 1900;
  fields.tm_mon = reading.month - 1;
  fields.tm_mday = reading.day;
  fields.tm_hour = reading.hour;
  fields.tm_min = reading.minute;
  fields.tm_sec = reading.second;
  fields.tm_isdst = -1;
  // Fills in the weekday for formats that name it.
  struct tm normalised = fields;
  if (mktime(&normalised) != -1) fields.tm_wday = normalised.tm_wday;
  char text[256];
  const std::size_t length = strftime(text, sizeof text, format, &fields);
  return std::string(text, length);
}

// The moment of that local time by the zone's rules, read back as a date:
// a time the zone skipped reads back as another, and a whole day skipped
// as another day.
bool ReadsBackOnItsDay(int year, int month, int day, int hour, int minute,
                       int second) {
  struct tm fields = {};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  fields.tm_isdst = -1;
  // mktime sets the fields to the local time of the moment it gives; a
  // date it cannot place is left as it is, so counts as a day.
  mktime(&fields);
  return fields.tm_year == year - 1900 && fields.tm_mon == month - 1 &&
         fields.tm_mday == day;
}

class PosixClock final : public Clock {
 public:
  ClockReading ReadClock() override {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    struct tm local;
    localtime_r(&now.tv_sec, &local);
    ClockReading reading;
    reading.year = static_cast<std::uint16_t>(local.tm_year + 1900);
    reading.month = static_cast<std::uint16_t>(local.tm_mon + 1);
    reading.day = static_cast<std::uint16_t>(local.tm_mday);
    reading.hour = static_cast<std::uint16_t>(local.tm_hour);
    reading.minute = static_cast<std::uint16_t>(local.tm_min);
    // A leap second reads as the last second of its minute, as on Windows.
    reading.second =
        static_cast<std::uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    reading.millisecond = static_cast<std::uint16_t>(now.tv_nsec / 1000000);
    return reading;
  }

  std::string FormatShortDate(const ClockReading& reading) override {
    LoadUserLocale();
    return FormatWith(nl_langinfo(D_FMT), reading);
  }

  std::string FormatLongTime(const ClockReading& reading) override {
    LoadUserLocale();
    return FormatWith(nl_langinfo(T_FMT), reading);
  }

  // Zones change their clocks at night: noon tells nearly always. A day
  // whose noon was skipped still exists when its first or last second
  // does.
  bool DayExists(int year, int month, int day) override {
    return ReadsBackOnItsDay(year, month, day, 12, 0, 0) ||
           ReadsBackOnItsDay(year, month, day, 0, 0, 0) ||
           ReadsBackOnItsDay(year, month, day, 23, 59, 59);
  }
};

}  // namespace

Clock& SystemClock() {
  static PosixClock clock;
  return clock;
}

}  // namespace platform
