#include "app/run_state.h"

#include "textio/io_error.h"

namespace {
platform::ClockReading g_start_time;
std::string g_first_parameter;
TextFile g_data_file;
}  // namespace

const platform::ClockReading& StartTime() { return g_start_time; }

const std::string& FirstParameter() { return g_first_parameter; }

TextFile& DataFile() { return g_data_file; }

void EndRun(int code) {
  platform::CurrentPlatform().ExitProcess(code);
  // A virtual call loses the compiler's knowledge that it never returns.
  __builtin_unreachable();
}

void BeginRun() {
  platform::Platform& os = platform::CurrentPlatform();
  // Date and time of day from one reading, so a start at midnight never
  // pairs one day's date with the next day's time.
  g_start_time = os.ReadClock();
  g_first_parameter = os.FirstArgument();
  g_data_file.state = TextFile::State::kClosed;
  TakeIoError();
}
