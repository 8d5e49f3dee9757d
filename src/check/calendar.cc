/*
 * Provides the Gregorian calendar arithmetic that checks and previews use: date comparison, leap
 * years, month lengths, strict parsing and fast formatting of YYYY-MM-DD, and stepping to the next
 * day.
 */
#include "check/calendar.h"

#include <cstdio>

bool operator==(const Date& a, const Date& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Compares year, then month, then day, so the order matches the text order of FormatDate for
// four-digit years.
bool operator<(const Date& a, const Date& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

bool IsLeapYear(int year) {
  // 1900 is not a leap year, while 2000 is.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return MostDaysInMonth(month);
}

int MostDaysInMonth(int month) {
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Months outside 1 to 12 give 0, which makes every day fail the check in ParseDate.
  return month >= 1 && month <= 12 ? kDays[month - 1] : 0;
}

std::optional<Date> ParseDate(std::string_view text) {
  // Fixed positions: digits at 0-3, 5-6 and 8-9 and dashes at 4 and 7, so no sign or space passes.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return {};
  int fields[3] = {0, 0, 0};
  const int starts[3] = {0, 5, 8};
  const int lengths[3] = {4, 2, 2};
  for (int f = 0; f < 3; ++f) {
    for (int i = 0; i < lengths[f]; ++i) {
      const char c = text[starts[f] + i];
      if (c < '0' || c > '9') return {};
      fields[f] = fields[f] * 10 + (c - '0');
    }
  }
  const Date date{fields[0], fields[1], fields[2]};
  // Year 0000 is refused here; "2023-02-29" fails the day count and "2024-02-29" passes it.
  if (date.year < 1 || date.day < 1 ||
      date.day > DaysInMonth(date.year, date.month)) {
    return {};
  }
  return date;
}

std::string FormatDate(const Date& date) {
  // By hand: a preview formats every day of up to 10,000 years.
  if (date.year < 0 || date.year > 9999 || date.month < 0 || date.month > 99 ||
      date.day < 0 || date.day > 99) {
    // Fields too wide for the fast path, such as a negative year or one past 9999, go through
    // snprintf instead.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month,
                  date.day);
    return text;
  }
  std::string text = "0000-00-00";
  // Writes `digits` digits right to left, ending at index `end`: put(3, 2024, 4) sets indices 3,
  // 2, 1 and 0 to 4, 2, 0 and 2.
  const auto put = [&text](std::size_t end, int value, int digits) {
    for (int i = 0; i < digits; ++i, value /= 10) {
      text[end - static_cast<std::size_t>(i)] =
          static_cast<char>('0' + value % 10);
    }
  };
  put(3, date.year, 4);
  put(6, date.month, 2);
  put(9, date.day, 2);
  return text;
}

Date NextDay(const Date& date) {
  Date next = date;
  // 2024-02-29 gives 2024-03-01, and December 31 rolls over to January 1 of the next year.
  if (++next.day > DaysInMonth(next.year, next.month)) {
    next.day = 1;
    if (++next.month > 12) {
      next.month = 1;
      ++next.year;
    }
  }
  return next;
}
