#ifndef DRAVONE_TESTS_FUZZ_RUN_ORACLE_H_
#define DRAVONE_TESTS_FUZZ_RUN_ORACLE_H_

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

// What one whole start must do, worked out from its inputs.

struct RunInputs {
  platform::ClockReading clock;
  std::string first_parameter;
  // The files' bytes; none when the file is missing.
  std::optional<std::string> record;
  std::optional<std::string> list;
};

struct ExpectedRun {
  int exit_code = 0;
  // The clock readings, beeps, message boxes ("box") and error boxes
  // ("error"), as testing_support::Summarize writes them.
  std::string summary;
  std::vector<std::string> message_boxes;
  // dravone.tim afterwards.
  std::string record_after;
};

// The texts of the boxes come from the program's own composers, which the
// unit tests pin down; `alert_moment` is the scripted clock's moment as
// the alert shows it.
ExpectedRun ExpectRun(const RunInputs& inputs, const std::string& alert_moment);

#endif  // DRAVONE_TESTS_FUZZ_RUN_ORACLE_H_
