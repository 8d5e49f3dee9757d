#ifndef DRAVONE_APP_RUN_STATE_H_
#define DRAVONE_APP_RUN_STATE_H_

#include <string>

#include "platform/platform.h"
#include "textio/text_file.h"

// What the stages of one run share.

// The moment the run started, in local time; never changes during the run.
const platform::ClockReading& StartTime();

// The first command-line argument; empty when there is none.
const std::string& FirstParameter();

// The one file object that serves both data files in turn.
TextFile& DataFile();

// Ends the run at once with `code`: no later stage runs, and files still
// open are neither written out nor closed.
[[noreturn]] void EndRun(int code);

// Starts a run: takes the start time and the first parameter, and leaves
// no file open and no I/O error pending.
void BeginRun();

#endif  // DRAVONE_APP_RUN_STATE_H_
