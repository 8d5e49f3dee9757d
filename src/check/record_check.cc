#include "check/record_check.h"

#include "textio/io_error.h"
#include "textio/text_file.h"

std::string RecordBeside(const std::string& list) {
  // Either slash: Windows names folders with both.
  const std::size_t separator = list.find_last_of("/\\");
  const std::string folder =
      separator == std::string::npos ? "" : list.substr(0, separator + 1);
  return folder + "dravone.tim";
}

std::optional<RecordProblem> CheckLastRunRecord(platform::Files& files,
                                                const std::string& name) {
  // A record the probe cannot open counts as absent: the start creates it.
  if (!ProbeFile(files, name)) return {};
  TextFile record(files);
  OpenForReading(record, name);
  // The start checks once, after all seven numbers and the line end, and
  // finds the number stored last; each is taken here to see which failed.
  RecordProblem problem;
  problem.name = name;
  problem.error = TakeIoError();
  for (int number = 1; number <= 7; ++number) {
    ReadNumber(record);
    if (const int error = TakeIoError(); error != 0) {
      problem.error = error;
      if (error == 106 && problem.bad_number == 0) problem.bad_number = number;
    }
  }
  SkipLineEnd(record);
  if (const int error = TakeIoError(); error != 0) problem.error = error;
  if (StateOf(record) != TextFileState::kClosed) CloseTextFile(record);
  TakeIoError();
  if (problem.error == 0) return {};
  return problem;
}
