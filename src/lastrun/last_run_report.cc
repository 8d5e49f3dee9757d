/*
 * Builds the last-run report from a clock reading, its fields joined by fixed separators.
 */
#include "lastrun/last_run_report.h"

std::string ComposeLastRunReport(const platform::ClockReading& record) {
  // There is no zero padding, so month 3 and minute 5 show as "3" and "5".
  const auto n = [](unsigned value) { return std::to_string(value); };
  return " *** Software Quarnel ***\r Este programa foi antes executado em: " +
         n(record.year) + "-" + n(record.month) + "-" + n(record.day) +
         "- \xE0s " + n(record.hour) + ":" + n(record.minute) + ":" +
         n(record.second) + ":" + n(record.millisecond);
}
