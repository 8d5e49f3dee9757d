#include "platform/clock.h"

#include <windows.h>

namespace platform {

namespace {

SYSTEMTIME ToSystemTime(const ClockReading& reading) {
  SYSTEMTIME time = {};
  time.wYear = reading.year;
  time.wMonth = reading.month;
  time.wDay = reading.day;
  time.wHour = reading.hour;
  time.wMinute = reading.minute;
  time.wSecond = reading.second;
  time.wMilliseconds = reading.millisecond;
  return time;
}

// Calls a GetDateFormatA-shaped function twice: for the size, then the text.
template <typename Format>
std::string FormatWith(Format format) {
  const int size = format(nullptr, 0);
  if (size <= 0) return std::string();
  std::string text(static_cast<std::size_t>(size), '\0');
  const int written = format(text.data(), size);
  text.resize(written > 0 ? static_cast<std::size_t>(written - 1) : 0);
  return text;
}

// Both formats read the user's regional settings at each call, so a change
// made while the program runs shows in the next alert.
class Win32Clock final : public Clock {
 public:
  ClockReading ReadClock() override {
    SYSTEMTIME now;
    GetLocalTime(&now);
    ClockReading reading;
    reading.year = now.wYear;
    reading.month = now.wMonth;
    reading.day = now.wDay;
    reading.hour = now.wHour;
    reading.minute = now.wMinute;
    reading.second = now.wSecond;
    reading.millisecond = now.wMilliseconds;
    return reading;
  }

  std::string FormatShortDate(const ClockReading& reading) override {
    const SYSTEMTIME time = ToSystemTime(reading);
    return FormatWith([&](char* buffer, int size) {
      return GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr,
                            buffer, size);
    });
  }

  std::string FormatLongTime(const ClockReading& reading) override {
    const SYSTEMTIME time = ToSystemTime(reading);
    return FormatWith([&](char* buffer, int size) {
      return GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &time, nullptr, buffer,
                            size);
    });
  }

  // Noon of the day taken to UTC by the zone's rules for its year and
  // back: a day the zone skipped comes back as another. Windows keeps a
  // zone's rules as one standard and one daylight bias a year, so it tells
  // of a skipped day only when that year's rules hold the jump (Samoa's
  // 2011-12-30 may not be there); else, and for a year that SYSTEMTIME
  // cannot hold, the day is said to exist.
  bool DayExists(int year, int month, int day) override {
    if (year < 1601 || year > 30827) return true;
    TIME_ZONE_INFORMATION zone;
    if (!GetTimeZoneInformationForYear(static_cast<USHORT>(year), nullptr,
                                       &zone)) {
      return true;
    }
    SYSTEMTIME local = {};
    local.wYear = static_cast<WORD>(year);
    local.wMonth = static_cast<WORD>(month);
    local.wDay = static_cast<WORD>(day);
    local.wHour = 12;
    SYSTEMTIME utc;
    SYSTEMTIME back;
    if (!TzSpecificLocalTimeToSystemTime(&zone, &local, &utc) ||
        !SystemTimeToTzSpecificLocalTime(&zone, &utc, &back)) {
      return true;
    }
    return back.wYear == local.wYear && back.wMonth == local.wMonth &&
           back.wDay == local.wDay;
  }
};

}  // namespace

Clock& SystemClock() {
  static Win32Clock clock;
  return clock;
}

}  // namespace platform
