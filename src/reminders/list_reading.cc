/*
 * Opens the list, then takes and clears the pending I/O error.
 */
#include "reminders/list_reading.h"

#include "textio/io_error.h"

int OpenReminderList(TextFile& list, const std::string& name) {
  OpenForReading(list, name);
  return TakeIoError();
}
