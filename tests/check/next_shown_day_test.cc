#include <gtest/gtest.h>

#include <random>

#include "check/preview.h"

namespace {

Reminder Fields(int year, int month, int day) {
  Reminder fields;
  fields.year = static_cast<std::uint16_t>(year);
  fields.month = static_cast<std::uint16_t>(month);
  fields.day = static_cast<std::uint16_t>(day);
  fields.can_match = true;
  return fields;
}

// The day-by-day answer, with the program's own matching, looking no
// further than `limit` days.
std::optional<Date> WalkToShownDay(const Reminder& fields, Date day,
                                   int limit) {
  for (int i = 0; i < limit; ++i) {
    if (MatchesToday(fields, static_cast<std::uint16_t>(day.year),
                     static_cast<std::uint16_t>(day.month),
                     static_cast<std::uint16_t>(day.day))) {
      return day;
    }
    if (day == Date{9999, 12, 31}) break;
    day = NextDay(day);
  }
  return {};
}

std::string Show(const std::optional<Date>& day) {
  return day ? FormatDate(*day) : "none";
}

TEST(NextShownDay, AgreesWithWalkingTheDays) {
  std::mt19937 random(21);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const int years[] = {0,    0,    0,    1,    1900,  2000, 2023,
                       2024, 2100, 9996, 9999, 10000, 65535};
  const Date froms[] = {{1, 1, 1},      {2023, 3, 1}, {2024, 2, 29},
                        {2099, 12, 31}, {9996, 3, 1}, {9999, 12, 31}};
  // Past 3,000 days the walk gives up; none of these patterns waits that
  // long but for a year given far ahead.
  constexpr int kLimit = 3000;
  for (int round = 0; round < 20000; ++round) {
    const Reminder fields =
        Fields(years[pick(0, std::size(years) - 1)], pick(0, 14), pick(0, 33));
    Date from = froms[pick(0, std::size(froms) - 1)];
    if (pick(0, 1) == 0) {
      from = Date{pick(1, 9999), pick(1, 12), 1};
      from.day = pick(1, DaysInMonth(from.year, from.month));
    }
    const auto walked = WalkToShownDay(fields, from, kLimit);
    const auto found = NextShownDay(fields, from);
    const std::string label =
        std::to_string(fields.year) + "-" + std::to_string(fields.month) + "-" +
        std::to_string(fields.day) + " from " + FormatDate(from);
    if (walked) {
      EXPECT_EQ(Show(found), Show(walked)) << label;
    } else if (found) {
      EXPECT_GE(DaysBetween(from, *found), kLimit) << label;
      EXPECT_TRUE(WalkToShownDay(fields, *found, 1)) << label;
    }
  }
}

TEST(NextShownDay, TheCasesThatWaitOrNeverCome) {
  struct {
    Reminder fields;
    Date from;
    const char* expected;
  } const cases[] = {
      {Fields(0, 2, 29), {2097, 3, 1}, "2104-02-29"},
      {Fields(0, 2, 29), {9997, 1, 1}, "none"},
      {Fields(0, 4, 31), {2024, 1, 1}, "none"},
      {Fields(0, 0, 31), {2024, 4, 1}, "2024-05-31"},
      {Fields(0, 0, 0), {9999, 12, 31}, "9999-12-31"},
      {Fields(2023, 0, 0), {2024, 1, 1}, "none"},
      {Fields(7000, 6, 0), {2024, 1, 1}, "7000-06-01"},
      {Fields(0, 13, 1), {2024, 1, 1}, "none"},
      {Fields(10000, 1, 1), {2024, 1, 1}, "none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(NextShownDay(c.fields, c.from)), c.expected)
        << c.fields.year << "-" << c.fields.month << "-" << c.fields.day;
  }
  Reminder too_short = Fields(0, 0, 0);
  too_short.can_match = false;
  EXPECT_FALSE(NextShownDay(too_short, {2024, 1, 1}));
}

}  // namespace
