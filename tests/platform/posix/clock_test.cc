#include "platform/clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace {

// The zone of the test process for one scope, as TZ names it.
class TimeZone {
 public:
  explicit TimeZone(const char* name) {
    if (const char* before = getenv("TZ")) before_ = before;
    setenv("TZ", name, 1);
    tzset();
  }
  ~TimeZone() {
    if (before_) {
      setenv("TZ", before_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> before_;
};

// Days that zones skipped when they moved across the date line, the days
// around them, and days that lost their midnight or their noon to a change
// of clocks.
TEST(PosixClockTest, KnowsTheDaysAZoneSkipped) {
  struct {
    const char* zone;
    int year, month, day;
    bool exists;
  } const cases[] = {
      {"Pacific/Apia", 2011, 12, 29, true},
      {"Pacific/Apia", 2011, 12, 30, false},
      {"Pacific/Apia", 2011, 12, 31, true},
      {"Pacific/Kiritimati", 1994, 12, 31, false},
      {"Pacific/Kwajalein", 1993, 8, 21, false},
      {"Pacific/Kwajalein", 1993, 8, 22, true},
      {"Asia/Manila", 1844, 12, 31, false},
      {"America/Sao_Paulo", 2018, 11, 4, true},
      // A rule of TZ's own that moves the clocks 23 hours on at 10:00:
      // the day lost its noon, not its morning.
      {"AAA+12BBB-11,M3.2.0/10,M11.1.0/2", 2024, 3, 10, true},
      {"AAA+12BBB-11,M3.2.0/10,M11.1.0/2", 2024, 3, 11, true},
      {"Europe/Lisbon", 2024, 3, 31, true},
      {"UTC", 2024, 2, 29, true},
      {"UTC", 10000, 1, 1, true},
      {"UTC", 65535, 12, 31, true},
  };
  for (const auto& c : cases) {
    const TimeZone zone(c.zone);
    EXPECT_EQ(platform::SystemClock().DayExists(c.year, c.month, c.day),
              c.exists)
        << c.zone << " " << c.year << "-" << c.month << "-" << c.day;
  }
}

}  // namespace
