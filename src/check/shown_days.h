#ifndef DRAVONE_CHECK_SHOWN_DAYS_H_
#define DRAVONE_CHECK_SHOWN_DAYS_H_

#include <optional>

#include "check/calendar.h"
#include "reminders/reminder_line.h"

// The days the program shows a line on, for the preview and for the
// checker's reading of dates alike. The program's own matching
// (MatchesToday) decides each day; these only skip the days no field
// could match, so a preview of ten years, or a reading over 65,536 of
// them, costs a few steps a year.

// The first day from `first` to `last` that shows a line with these
// fields; none when no day does.
std::optional<Date> NextShownDay(const Reminder& fields, const Date& first,
                                 const Date& last);

// The last such day.
std::optional<Date> LastShownDay(const Reminder& fields, const Date& first,
                                 const Date& last);

#endif  // DRAVONE_CHECK_SHOWN_DAYS_H_
