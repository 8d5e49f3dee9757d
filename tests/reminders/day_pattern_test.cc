#include "reminders/day_pattern.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "reminders/reminder_line.h"
#include "support/random_days.h"

namespace {

struct Day {
  std::uint16_t year, month, day;
};

const Day kDays[] = {{2024, 5, 17},    {2024, 1, 1},  {1999, 12, 31},
                     {999, 5, 17},     {0, 0, 0},     {10000, 5, 17},
                     {65535, 99, 100}, {2024, 5, 170}};

bool IsPlainDigitPattern(const std::string& line) {
  for (const std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (line[at] < '0' || line[at] > '9') return false;
  }
  return true;
}

// The glance must agree with the exact rules: a line it rules out is not
// due, and every line of plain digits that is not due is ruled out (else
// the fast road would not be taken). Any other line is left to the rules.
void ExpectAgreesWithTheRules(const std::string& line, const Day& d) {
  ASSERT_GE(line.size(), 16u);
  const DayPattern pattern(d.year, d.month, d.day);
  const bool due =
      MatchesToday(ParseReminderLine(line), d.year, d.month, d.day);
  const bool plain = IsPlainDigitPattern(line);
  ASSERT_EQ(pattern.RulesOut(line.data()), plain && !due)
      << '"' << line << "\" on " << d.year << '-' << d.month << '-' << d.day;
}

// Every byte value at every one of the 16 positions read, in lines that
// match the day, match it through zeros, or miss it by one field.
TEST(DayPatternTest, EveryByteAtEveryPositionAgreesWithTheRules) {
  const std::string bases[] = {
      "2024-05-17 Anos!", "0000-00-00 Todos", "0000-05-00 Maio.",
      "2024-00-17 dia17", "9999-99-99 nunca", "0999-05-17 velho",
      "1999-12-31 fim..", "2024-05-18 amanh", "0000-00-01 first"};
  for (const Day& d : kDays) {
    for (const std::string& base : bases) {
      ExpectAgreesWithTheRules(base, d);
      for (std::size_t at = 0; at < 16; ++at) {
        for (int value = 0; value < 256; ++value) {
          std::string line = base;
          line[at] = static_cast<char>(value);
          ExpectAgreesWithTheRules(line, d);
        }
      }
    }
  }
}

// Random lines of digits, zeros, signs, blanks and "$", on days whose
// parts are often the line's own fields.
TEST(DayPatternTest, RandomLinesAgreeWithTheRules) {
  std::uint32_t random = 2024;
  const auto next = [&random](std::uint32_t below) {
    random = random * 1103515245 + 12345;
    return (random >> 8) % below;
  };
  const char alphabet[] = "0000000123456789 -+$aF\x1A\r\n\xB0";
  for (int round = 0; round < 200000; ++round) {
    std::string line(16, ' ');
    for (char& c : line) c = alphabet[next(sizeof alphabet - 1)];
    const Reminder fields = ParseReminderLine(line);
    const Day d = {
        next(2) == 0 ? fields.year : static_cast<std::uint16_t>(next(10001)),
        next(2) == 0 ? fields.month : static_cast<std::uint16_t>(next(13)),
        next(2) == 0 ? fields.day : static_cast<std::uint16_t>(next(32))};
    ExpectAgreesWithTheRules(line, d);
  }
}

// Well-formed lines on the calendar's edges: years 0 and 65535, century
// years, 29 February of leap and common years, fields no month or day has,
// each line on a day it names or on a random one.
TEST(DayPatternTest, RandomDatesOnTheCalendarsEdgesAgreeWithTheRules) {
  testing_support::RandomDays random(29);
  for (int round = 0; round < 200000; ++round) {
    const testing_support::Ymd f = random.Fields();
    char written[32];
    std::snprintf(written, sizeof written, "%04d-%02d-%02d Texto",
                  f.year % 10000, f.month % 100, f.day % 100);
    const std::string line = written;
    const Reminder fields = ParseReminderLine(line);
    const testing_support::Ymd day = random.Day();
    const Day d = {
        static_cast<std::uint16_t>(day.year),
        random.Between(0, 2) == 0 ? fields.month
                                  : static_cast<std::uint16_t>(day.month),
        random.Between(0, 2) == 0 ? fields.day
                                  : static_cast<std::uint16_t>(day.day)};
    ExpectAgreesWithTheRules(line, d);
  }
}

}  // namespace
