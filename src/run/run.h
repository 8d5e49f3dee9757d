#ifndef DRAVONE_RUN_RUN_H_
#define DRAVONE_RUN_RUN_H_

#include <string>

#include "platform/platform.h"
#include "textio/text_file.h"

// What the stages of one run share: the platform, the moment the run
// started, the first parameter and the one file object that serves both
// data files in turn.
class Run {
 public:
  // Takes the start time and the first parameter; no file is open and no
  // I/O error pending.
  explicit Run(const platform::Platform& os);

  const platform::Platform& os() const { return os_; }
  // The moment the run started, in local time; never changes during the run.
  const platform::ClockReading& StartTime() const { return start_time_; }
  // The first command-line argument; empty when there is none.
  const std::string& FirstParameter() const { return first_parameter_; }
  TextFile& DataFile() { return data_file_; }

  // Ends the run at once with `code`: no later stage runs, and files still
  // open are neither written out nor closed.
  [[noreturn]] void EndRun(int code);

 private:
  platform::Platform os_;
  platform::ClockReading start_time_;
  std::string first_parameter_;
  TextFile data_file_;
};

#endif  // DRAVONE_RUN_RUN_H_
