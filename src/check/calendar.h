#ifndef DRAVONE_CHECK_CALENDAR_H_
#define DRAVONE_CHECK_CALENDAR_H_

#include <optional>
#include <string>
#include <string_view>

// Days of the Gregorian calendar, from year 0 on: the clock reads years up to
// 65535, and a preview runs on past it.
struct Date {
  int year = 1;
  int month = 1;
  int day = 1;
};

bool operator==(const Date& a, const Date& b);
bool operator<(const Date& a, const Date& b);

bool IsLeapYear(int year);
// 0 for a month that does not exist.
int DaysInMonth(int year, int month);
// The biggest day any year gives the month: 29 for February.
int MostDaysInMonth(int month);

// "YYYY-MM-DD" exactly, with a day that exists.
std::optional<Date> ParseDate(std::string_view text);
// "YYYY-MM-DD".
std::string FormatDate(const Date& date);

Date NextDay(const Date& date);

#endif  // DRAVONE_CHECK_CALENDAR_H_
