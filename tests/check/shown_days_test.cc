/*
 * Checks NextShownDay and LastShownDay against a walk that collects every matching day. The walk
 * uses the tests' own calendar, DayAfter, and the program's MatchesToday on the year cut to 16
 * bits. RandomDays draws the fields and the start days. One round in ten starts in the last years
 * before 65535, so the range crosses the point where the clock's year starts again from 0. The
 * table repeats the wait and never-come cases. It adds the last February day for a zero day field,
 * which depends on the leap year.
 */
#include "check/shown_days.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/random_days.h"

namespace {

// Each value is cast to 16 bits, and can_match is set so the fields can match; the too_short check
// clears it.
Reminder Fields(int year, int month, int day) {
  Reminder fields;
  fields.year = static_cast<std::uint16_t>(year);
  fields.month = static_cast<std::uint16_t>(month);
  fields.day = static_cast<std::uint16_t>(day);
  fields.can_match = true;
  return fields;
}

using testing_support::DayAfter;
using testing_support::RandomDays;
using testing_support::Ymd;

// The days from `first` to `last` that the program's own matching shows,
// on the clock's 16-bit year, walked one by one on the tests' calendar.
std::vector<Ymd> WalkShownDays(const Reminder& fields, Ymd first,
                               const Ymd& last) {
  // All matching days are kept, so one walk gives both the first day, front, and the last day,
  // back.
  std::vector<Ymd> shown;
  // If last is before first, nothing is walked and both answers are none.
  for (Ymd day = first; !(last < day); day = DayAfter(day)) {
    // The cast wraps years past 65535; for example, 65539 is seen as year 3.
    if (MatchesToday(fields, static_cast<std::uint16_t>(day.year),
                     static_cast<std::uint16_t>(day.month),
                     static_cast<std::uint16_t>(day.day))) {
      shown.push_back(day);
    }
  }
  return shown;
}

std::string Show(const std::optional<Date>& day) {
  return day ? FormatDate(*day) : "none";
}

// A Ymd is turned into a Date so that both sides are printed by the same FormatDate.
std::string Show(const Ymd& day) {
  return FormatDate(Date{day.year, day.month, day.day});
}

// The first and the last day of ranges of up to ten years (the longest
// preview), with the walk's.
TEST(ShownDays, FirstAndLastAgreeWithWalkingTheDays) {
  // A fixed seed repeats the same 6000 rounds on each run.
  RandomDays random(21);
  for (int round = 0; round < 6000; ++round) {
    const Ymd f = random.Fields();
    const Reminder fields = Fields(f.year, f.month, f.day);
    Ymd first = random.Day();
    // Past 65535 the clock reads years again from 0: a year the program
    // gets as its low 16 bits.
    if (random.Between(0, 9) == 0)
      first = {random.Between(65530, 65535), 12, 1};
    // The range runs from 0 to 3660 days after first, up to ten years with their leap days.
    Ymd last = first;
    for (int days = random.Between(0, 3660); days > 0; --days) {
      last = DayAfter(last);
    }
    const std::vector<Ymd> walked = WalkShownDays(fields, first, last);
    const Date from{first.year, first.month, first.day};
    const Date to{last.year, last.month, last.day};
    const std::string label =
        std::to_string(f.year) + "-" + std::to_string(f.month) + "-" +
        std::to_string(f.day) + " from " + Show(first) + " to " + Show(last);
    // An empty walk must give none; otherwise the first walked day must match NextShownDay.
    EXPECT_EQ(Show(NextShownDay(fields, from, to)),
              walked.empty() ? "none" : Show(walked.front()))
        << label;
    // LastShownDay must give the walk's final day over the same range.
    EXPECT_EQ(Show(LastShownDay(fields, from, to)),
              walked.empty() ? "none" : Show(walked.back()))
        << label;
  }
}

TEST(ShownDays, TheCasesThatWaitOrNeverCome) {
  struct {
    Reminder fields;
    Date from;
    Date last;
    const char* expected;
  } const cases[] = {
      {Fields(0, 2, 29), {2097, 3, 1}, {9999, 12, 31}, "2104-02-29"},
      // The longest wait: eight years, 2100 no leap year.
      {Fields(0, 2, 29), {2096, 3, 1}, {9999, 12, 31}, "2104-02-29"},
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
  // A zero day matches every day of February 2026, so the last one shown is the 28th.
  EXPECT_EQ(
      Show(LastShownDay(Fields(2026, 2, 0), {2026, 1, 1}, {2026, 12, 31})),
      "2026-02-28");
  // 2024 is a leap year, so the last February day shown becomes the 29th.
  EXPECT_EQ(
      Show(LastShownDay(Fields(2024, 2, 0), {2024, 1, 1}, {2024, 12, 31})),
      "2024-02-29");
  // With can_match false, neither the first nor the last day exists, even for all-zero fields.
  Reminder too_short = Fields(0, 0, 0);
  too_short.can_match = false;
  EXPECT_FALSE(NextShownDay(too_short, {2024, 1, 1}, {9999, 12, 31}));
  EXPECT_FALSE(LastShownDay(too_short, {2024, 1, 1}, {9999, 12, 31}));
}

}  // namespace
