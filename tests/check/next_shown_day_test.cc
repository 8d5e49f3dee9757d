/*
 * Checks NextShownDay, the first day of a range on which a reminder's year, month and day fields
 * match, against a walk that tries MatchesToday on each day with its year cut to 16 bits. The
 * table shows that a zero field matches any value. The random test draws fields, including
 * out-of-range months and days, over ranges of up to about ten years from fixed and random starts.
 * The table pins cases that wait for a leap day, never come, or cross year 65535, where the
 * clock's year wraps to 0.
 */
#include <gtest/gtest.h>

#include <random>

#include "check/preview.h"

namespace {

// Each value is cast to 16 bits, so 65535 stays 65535. can_match is set so the fields can match at
// all; the last table check clears it.
Reminder Fields(int year, int month, int day) {
  Reminder fields;
  fields.year = static_cast<std::uint16_t>(year);
  fields.month = static_cast<std::uint16_t>(month);
  fields.day = static_cast<std::uint16_t>(day);
  fields.can_match = true;
  return fields;
}

// The day-by-day answer from `day` to `last`, with the program's own
// matching on the clock's 16-bit year.
std::optional<Date> WalkToShownDay(const Reminder& fields, Date day,
                                   const Date& last) {
  // When last is before day the loop never runs and the answer is none; the table's 2024-01-02 to
  // 2024-01-01 case relies on this.
  for (; !(last < day); day = NextDay(day)) {
    // The cast makes year 65539 read as 3 (65539 - 65536), so Fields(3, 1, 1) from 65535-06-01
    // first matches on 65539-01-01.
    if (MatchesToday(fields, static_cast<std::uint16_t>(day.year),
                     static_cast<std::uint16_t>(day.month),
                     static_cast<std::uint16_t>(day.day))) {
      return day;
    }
  }
  return {};
}

std::string Show(const std::optional<Date>& day) {
  return day ? FormatDate(*day) : "none";
}

TEST(NextShownDay, AgreesWithWalkingTheDays) {
  // A fixed seed makes each run draw the same rounds, so a failure repeats.
  std::mt19937 random(21);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // 0 is listed three times in fifteen, so a fifth of the rounds draw it.
  const int years[] = {0,    0,    0,    1,     1900,  2000,  2023, 2024,
                       2100, 9996, 9999, 10000, 10004, 65535, 3};
  // Past 9999 the clock still reads years, up to 65535; after it, a year
  // the program gets as its low 16 bits.
  const Date froms[] = {{1, 1, 1},      {2023, 3, 1},   {2024, 2, 29},
                        {2099, 12, 31}, {9996, 3, 1},   {9999, 12, 31},
                        {10000, 1, 1},  {65535, 12, 1}, {0, 1, 1}};
  for (int round = 0; round < 20000; ++round) {
    const Reminder fields =
        Fields(years[pick(0, std::size(years) - 1)], pick(0, 14), pick(0, 33));
    Date from = froms[pick(0, std::size(froms) - 1)];
    if (pick(0, 1) == 0) {
      // A random start year runs to 65535, and the day is drawn within DaysInMonth, so the start
      // is always a real date.
      from = Date{pick(0, 65535), pick(1, 12), 1};
      from.day = pick(1, DaysInMonth(from.year, from.month));
    }
    // Up to ten years of days, as the longest preview from today.
    Date last = from;
    // A draw of 0 days gives a one-day range. 3660 days covers ten years with their leap days.
    for (int days = pick(0, 3660); days > 0; --days) last = NextDay(last);
    const std::string label = std::to_string(fields.year) + "-" +
                              std::to_string(fields.month) + "-" +
                              std::to_string(fields.day) + " from " +
                              FormatDate(from) + " to " + FormatDate(last);
    // Both answers go through Show, so a mismatch prints two dates, or "none", next to the label.
    EXPECT_EQ(Show(NextShownDay(fields, from, last)),
              Show(WalkToShownDay(fields, from, last)))
        << label;
  }
}

TEST(NextShownDay, TheCasesThatWaitOrNeverCome) {
  // Example: Fields(0, 2, 29) from 2097-03-01 waits until 2104-02-29, because 2100 is not a leap
  // year.
  struct {
    Reminder fields;
    Date from;
    Date last;
    const char* expected;
  } const cases[] = {
      {Fields(0, 2, 29), {2097, 3, 1}, {9999, 12, 31}, "2104-02-29"},
      {Fields(0, 2, 29), {9997, 1, 1}, {9999, 12, 31}, "none"},
      {Fields(0, 2, 29), {9997, 1, 1}, {10000, 12, 31}, "10000-02-29"},
      {Fields(0, 4, 31), {2024, 1, 1}, {9999, 12, 31}, "none"},
      {Fields(0, 0, 31), {2024, 4, 1}, {9999, 12, 31}, "2024-05-31"},
      {Fields(0, 0, 31), {2024, 4, 1}, {2024, 5, 30}, "none"},
      {Fields(0, 0, 0), {9999, 12, 31}, {9999, 12, 31}, "9999-12-31"},
      {Fields(0, 0, 0), {2024, 1, 2}, {2024, 1, 1}, "none"},
      {Fields(2023, 0, 0), {2024, 1, 1}, {9999, 12, 31}, "none"},
      {Fields(7000, 6, 0), {2024, 1, 1}, {9999, 12, 31}, "7000-06-01"},
      {Fields(0, 13, 1), {2024, 1, 1}, {9999, 12, 31}, "none"},
      {Fields(10000, 1, 1), {2024, 1, 1}, {10000, 1, 1}, "10000-01-01"},
      // "-001" reads as 65535.
      {Fields(65535, 12, 31), {65535, 1, 1}, {65535, 12, 31}, "65535-12-31"},
      // After 65535-12-31 the clock reads year 0, then 1, 2, 3...
      {Fields(3, 1, 1), {65535, 6, 1}, {65545, 1, 1}, "65539-01-01"},
      {Fields(3, 2, 29), {65535, 6, 1}, {65545, 1, 1}, "none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(NextShownDay(c.fields, c.from, c.last)), c.expected)
        << c.fields.year << "-" << c.fields.month << "-" << c.fields.day;
  }
  // With can_match false nothing matches, even all-zero fields, which otherwise match 9999-12-31
  // in the table.
  Reminder too_short = Fields(0, 0, 0);
  too_short.can_match = false;
  EXPECT_FALSE(NextShownDay(too_short, {2024, 1, 1}, {9999, 12, 31}));
}

}  // namespace
