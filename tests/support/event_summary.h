#ifndef DRAVONE_TESTS_SUPPORT_EVENT_SUMMARY_H_
#define DRAVONE_TESTS_SUPPORT_EVENT_SUMMARY_H_

#include <string>
#include <vector>

#include "support/events.h"

namespace testing_support {

// The run's events in one line, to compare whole runs at a glance: "b300"
// for 300 beeps in a row, "clock", "box", "error", "open:NAME", "close:NAME",
// separated by blanks.
std::string Summarize(const std::vector<Event>& events);

// The texts of the run's message boxes, in order.
std::vector<std::string> BoxTexts(const std::vector<Event>& events);

}  // namespace testing_support

#endif  // DRAVONE_TESTS_SUPPORT_EVENT_SUMMARY_H_
