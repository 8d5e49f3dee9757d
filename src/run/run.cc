#include "run/run.h"

#include <vector>

#include "textio/io_error.h"

namespace {

std::string FirstOf(const std::vector<std::string>& arguments) {
  return arguments.empty() ? std::string() : arguments.front();
}

}  // namespace

// Date and time of day from one reading, so a start at midnight never pairs
// one day's date with the next day's time.
Run::Run(const platform::Platform& os)
    : os_(os),
      start_time_(os.clock.ReadClock()),
      first_parameter_(FirstOf(os.process.Arguments())),
      data_file_(os.files) {
  // A run in a process that ran others before starts clean too.
  TakeIoError();
}

void Run::EndRun(int code) {
  os_.process.Exit(code);
  // A virtual call loses the compiler's knowledge that it never returns.
  __builtin_unreachable();
}
