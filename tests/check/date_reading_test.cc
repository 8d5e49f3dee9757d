#include "check/date_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/random_days.h"

namespace {

using testing_support::DayAfter;
using testing_support::DaysOfMonth;
using testing_support::LeapYear;
using testing_support::RandomDays;
using testing_support::Ymd;

bool Shows(const Reminder& fields, const Ymd& d) {
  return MatchesToday(fields, static_cast<std::uint16_t>(d.year),
                      static_cast<std::uint16_t>(d.month),
                      static_cast<std::uint16_t>(d.day));
}

std::string Show(const Ymd& d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" +
         std::to_string(d.day);
}

struct Outlook {
  Showing showing = Showing::kOnItsDays;
  std::string day;
};

bool operator==(const Outlook& a, const Outlook& b) {
  return a.showing == b.showing && a.day == b.day;
}

std::ostream& operator<<(std::ostream& out, const Outlook& o) {
  return out << "showing " << static_cast<int>(o.showing) << " day " << o.day;
}

// What the reading must say, found by walking days with the program's own
// matching alone.
Outlook Walked(const Reminder& fields, const Ymd& today) {
  if (fields.year != 0) {
    // A fixed year's days are those of that year.
    std::optional<Ymd> last;
    for (Ymd d{fields.year, 1, 1}; d.year == fields.year; d = DayAfter(d)) {
      if (Shows(fields, d)) last = d;
    }
    if (!last) return {Showing::kNever, ""};
    if (*last < today) return {Showing::kNoMore, Show(*last)};
    return {Showing::kOnItsDays, ""};
  }
  // Any year: nine years from today hold a 29 February.
  std::optional<Ymd> first;
  bool every_day = true;
  bool a_year_without = false;
  int year_shown = -1;
  for (Ymd d = today; d.year <= today.year + 8; d = DayAfter(d)) {
    const bool shows = Shows(fields, d);
    if (shows && !first) first = d;
    every_day = every_day && shows;
    if (shows) year_shown = d.year;
    // A whole year gone by without the line.
    if (d.month == 12 && d.day == 31 && d.year > today.year &&
        year_shown != d.year) {
      a_year_without = true;
    }
  }
  if (!first) return {Showing::kNever, ""};
  if (every_day) return {Showing::kEveryDay, ""};
  if (a_year_without) return {Showing::kLeapYearsOnly, Show(*first)};
  return {Showing::kOnItsDays, ""};
}

// Why the line is never shown, as the reading gives it, holds for its
// fields.
bool ReasonHolds(NeverReason reason, const Reminder& f) {
  switch (reason) {
    case NeverReason::kNoSuchMonth:
      return f.month > 12;
    case NeverReason::kNoSuchDay:
      return f.month <= 12 && f.day > 31;
    case NeverReason::kNoSuchDayInMonth:
      // Not in a leap year either.
      return f.month >= 1 && f.month <= 12 && f.day <= 31 &&
             f.day > DaysOfMonth(2024, f.month);
    case NeverReason::kNotLeapYear:
      return f.month == 2 && f.day == 29 && !LeapYear(f.year);
  }
  return false;
}

// The checker's reading of a date held to the program's matching, on
// random fields and days: never shown, no more (and its last day), only in
// leap years (and the next), every day.
TEST(DateReading, AgreesWithTheProgramsMatchingDayByDay) {
  RandomDays random(28);
  int seen[5] = {};
  for (int round = 0; round < 20000; ++round) {
    const Ymd f = random.Fields();
    Reminder fields;
    fields.year = static_cast<std::uint16_t>(f.year);
    fields.month = static_cast<std::uint16_t>(f.month);
    fields.day = static_cast<std::uint16_t>(f.day);
    fields.can_match = true;
    const Ymd today = random.Day();
    // The form of the date aside: only its fields count here.
    const DateReading reading =
        ReadDate("", fields, Date{today.year, today.month, today.day});
    const Outlook got{
        reading.showing,
        reading.showing == Showing::kNoMore ||
                reading.showing == Showing::kLeapYearsOnly
            ? Show({reading.day.year, reading.day.month, reading.day.day})
            : ""};
    const std::string label = Show(f) + " on " + Show(today);
    ASSERT_EQ(got, Walked(fields, today)) << label;
    if (reading.showing == Showing::kNever) {
      EXPECT_TRUE(ReasonHolds(reading.never_reason, fields))
          << label << " reason " << static_cast<int>(reading.never_reason);
    }
    ++seen[static_cast<int>(reading.showing)];
  }
  // Every outlook came up often.
  for (const int count : seen) EXPECT_GT(count, 100);
}

}  // namespace
