#ifndef DRAVONE_CHECK_RECORD_CHECK_H_
#define DRAVONE_CHECK_RECORD_CHECK_H_

#include <optional>
#include <string>

#include "platform/files.h"

// A last-run record that will end the next start in the error report.
struct RecordProblem {
  std::string name;
  // The error number the start's check will find.
  int error = 0;
  // Which of the seven numbers (from 1) is first not a valid integer; 0
  // when the record cannot be read at all.
  int bad_number = 0;
};

// The last-run record beside a list: "dravone.tim" in the list's folder.
std::string RecordBeside(const std::string& list);

// Reads the record as the next start will, and never writes it. None for a
// record that start reads without error, or that it does not find.
std::optional<RecordProblem> CheckLastRunRecord(platform::Files& files,
                                                const std::string& name);

#endif  // DRAVONE_CHECK_RECORD_CHECK_H_
