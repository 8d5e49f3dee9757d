#ifndef DRAVONE_CHECK_DATE_READING_H_
#define DRAVONE_CHECK_DATE_READING_H_

#include <string>
#include <string_view>

#include "check/calendar.h"
#include "reminders/reminder_line.h"

// How the date at the head of a line is written, how the program reads it,
// and on which days that shows the line.

enum class DateForm {
  // Four, two and two digits, or another form that gives the same fields.
  kAsWritten,
  // A date written otherwise ("2027-3-15"), read with other fields.
  kMisread,
  // Not a date at all ("Aniversários:"): every field reads 0.
  kNotADate,
};

enum class Showing {
  kOnItsDays,
  kEveryDay,
  kLeapYearsOnly,
  kNever,
  // A fixed year whose last matching day has gone by.
  kNoMore,
};

enum class NeverReason {
  kNoSuchMonth,
  kNoSuchDay,
  kNoSuchDayInMonth,
  kNotLeapYear,
};

struct DateReading {
  DateForm form = DateForm::kAsWritten;
  // The date as written: what looks like one, else the pattern's
  // characters. Set unless kAsWritten.
  std::string written;
  Showing showing = Showing::kOnItsDays;
  NeverReason never_reason = NeverReason::kNoSuchMonth;
  // kNoMore: the last day that shows the line; kLeapYearsOnly: the next.
  Date day;
};

// `line` is at least the line's first ten bytes, or the whole line;
// `reminder` its fields as the program cut them.
DateReading ReadDate(std::string_view line, const Reminder& reminder,
                     const Date& today);

#endif  // DRAVONE_CHECK_DATE_READING_H_
