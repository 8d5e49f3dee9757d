#ifndef DRAVONE_CHECK_CHECK_CONTEXT_H_
#define DRAVONE_CHECK_CHECK_CONTEXT_H_

#include <string>

#include "check/calendar.h"
#include "check/messages.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/text_output.h"

// What checking a list and previewing it need.
struct CheckContext {
  platform::Files& files;
  // The local calendar: which days exist.
  platform::Clock& clock;
  platform::TextOutput& out;
  platform::TextOutput& err;
  const Messages& messages;
  Date today;
};

// Says on standard error why the list cannot be read: the error that
// stopped the reading, or what the name stands for when it is no file.
void ReportCannotRead(const CheckContext& context, const std::string& list,
                      int error);

// Exit codes.
constexpr int kNothingToReport = 0;
constexpr int kFindings = 1;
// The list cannot be read, or the arguments are wrong.
constexpr int kCannotCheck = 2;

#endif  // DRAVONE_CHECK_CHECK_CONTEXT_H_
