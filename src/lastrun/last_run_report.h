#ifndef DRAVONE_LASTRUN_LAST_RUN_REPORT_H_
#define DRAVONE_LASTRUN_LAST_RUN_REPORT_H_

#include <string>

#include "platform/clock.h"

// "When the program last ran": two lines joined by a CR, the record's
// numbers in plain decimal.
std::string ComposeLastRunReport(const platform::ClockReading& record);

#endif  // DRAVONE_LASTRUN_LAST_RUN_REPORT_H_
