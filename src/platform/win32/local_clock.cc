/*
 * Reads the local wall-clock time, with the system's time zone and daylight saving applied, into
 * the program's ClockReading, to the millisecond.
 */
#include <windows.h>

#include "platform/win32/win32.h"

namespace platform::win32 {

ClockReading ReadLocalClock() {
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

}  // namespace platform::win32
