#ifndef DRAVONE_REMINDERS_REMINDER_LIST_H_
#define DRAVONE_REMINDERS_REMINDER_LIST_H_

// The message shown when the list cannot be opened, or on request with the
// first parameter "?".
extern const char kUsageMessage[];

#include "run/run.h"

// Opens dravone.txt in the run's file object (or shows the usage message and
// ends the run with exit code 1), reads the whole list and alerts, in file
// order, every line whose date pattern matches the date of the start time.
void RunReminders(Run& run);

#endif  // DRAVONE_REMINDERS_REMINDER_LIST_H_
