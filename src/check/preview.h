#ifndef DRAVONE_CHECK_PREVIEW_H_
#define DRAVONE_CHECK_PREVIEW_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "check/calendar.h"
#include "check/check_context.h"
#include "platform/files.h"
#include "reminders/reminder_line.h"

// A line of the list that some day of a preview shows.
struct DueLine {
  std::size_t line = 0;
  // The date fields as the program cut them; no text.
  Reminder fields;
  // The reminder text, whole, as the program hands it to the alert.
  std::string text;
};

// The first day from `from` to `last` that the program shows a line with
// these fields, matching them as it does with the clock's date; none when
// it shows it on none. Found from the fields alone, without going through
// the days.
std::optional<Date> NextShownDay(const Reminder& fields, const Date& from,
                                 const Date& last);

// The lines the program shows on at least one day from `first` to `last`,
// in list order; each text is held whole only for such a line. 0, or the
// error number that stopped the reading.
int CollectDueLines(platform::Files& files, const std::string& list,
                    const Date& first, const Date& last,
                    std::vector<DueLine>* due);

// Prints, for each day from `first` to `last` that the local calendar has,
// the reminders the program shows that day with their line numbers, each
// text as the box shows it; gives the exit code.
int PrintPreview(const CheckContext& context, const std::string& list,
                 const Date& first, const Date& last);

#endif  // DRAVONE_CHECK_PREVIEW_H_
