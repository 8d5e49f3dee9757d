#include "check/shown_days.h"

#include <algorithm>
#include <cstdint>

namespace {

// The program gets the year as its low 16 bits: a year field is met every
// 65,536 years, a field of 0 every year.
int YearFrom(std::uint16_t field, int year) {
  return field == 0 ? year : year + ((field - year) & 0xFFFF);
}

int YearUpTo(std::uint16_t field, int year) {
  return field == 0 ? year : year - ((year - field) & 0xFFFF);
}

// A line of any year that no nine years in a row show is never shown: 29
// February, the rarest day, comes within eight.
constexpr int kYearsToGiveUp = 9;

// The day of the month, from `low` to `high`, that shows the line, the
// earliest or the latest: a day field of 0 takes any day, so the one at
// the end sought.
std::optional<int> ShownDayOf(const Reminder& fields, int year, int month,
                              int low, int high, bool latest) {
  high = std::min(high, DaysInMonth(year, month));
  const int day = fields.day != 0 ? fields.day : latest ? high : low;
  if (day < low || day > high) return {};
  const bool shown = MatchesToday(fields, static_cast<std::uint16_t>(year),
                                  static_cast<std::uint16_t>(month),
                                  static_cast<std::uint16_t>(day));
  if (!shown) return {};
  return day;
}

// The day of `year` within `first` to `last` that shows the line, the
// earliest or the latest.
std::optional<Date> ShownDayOfYear(const Reminder& fields, int year,
                                   const Date& first, const Date& last,
                                   bool latest) {
  int low = year == first.year ? first.month : 1;
  int high = year == last.year ? last.month : 12;
  if (fields.month != 0) {
    // Only that month can be met.
    low = std::max<int>(low, fields.month);
    high = std::min<int>(high, fields.month);
  }
  for (int i = 0; i <= high - low; ++i) {
    const int month = latest ? high - i : low + i;
    const int first_day =
        year == first.year && month == first.month ? first.day : 1;
    const int last_day =
        year == last.year && month == last.month ? last.day : 31;
    if (const auto day =
            ShownDayOf(fields, year, month, first_day, last_day, latest)) {
      return Date{year, month, *day};
    }
  }
  return {};
}

}  // namespace

std::optional<Date> NextShownDay(const Reminder& fields, const Date& first,
                                 const Date& last) {
  if (!fields.can_match) return {};
  int failed = 0;
  for (int year = YearFrom(fields.year, first.year);
       year <= last.year && failed < kYearsToGiveUp;
       year = YearFrom(fields.year, year + 1), ++failed) {
    if (const auto day = ShownDayOfYear(fields, year, first, last, false)) {
      return day;
    }
  }
  return {};
}

std::optional<Date> LastShownDay(const Reminder& fields, const Date& first,
                                 const Date& last) {
  if (!fields.can_match) return {};
  int failed = 0;
  for (int year = YearUpTo(fields.year, last.year);
       year >= first.year && failed < kYearsToGiveUp;
       year = YearUpTo(fields.year, year - 1), ++failed) {
    if (const auto day = ShownDayOfYear(fields, year, first, last, true)) {
      return day;
    }
  }
  return {};
}
