/*
 * Predicts one whole start of the program from its inputs. A record that ReadRecordOracle refuses
 * ends the run with exit code 1 and an error box, and the record is kept as it was. Otherwise the
 * record is rewritten from the clock, and an empty first parameter also shows the last-run report.
 * With no list, or a first parameter "?", the usage box ends the run with code 1. Otherwise each
 * list line that matches today adds an alert.
 */
#include "fuzz/run_oracle.h"

#include <cstdint>
#include <string_view>

#include "fuzz/integer_oracle.h"
#include "fuzz/reminder_oracle.h"
#include "fuzz/utf16_oracle.h"
#include "lastrun/last_run_report.h"
#include "reminders/alert.h"
#include "reminders/reminder_list.h"

namespace {

constexpr std::size_t kRecordFields = 7;
constexpr std::size_t kMaxTokenLength = 32;

// Byte 26 is neither space nor token, so at it every later field is read as 0.
bool IsSpace(char c) {
  return static_cast<unsigned char>(c) <= 32 && c != '\x1A';
}

bool IsTokenByte(char c) { return static_cast<unsigned char>(c) > 32; }

// The seven numbers at the start of a record: runs of bytes above 32, at
// most 32 bytes each, between any bytes up to 32; 0 for each number after
// the end or a byte 26. False when one of them is not a valid integer.
bool ReadRecordOracle(std::string_view record,
                      std::uint16_t (&fields)[kRecordFields]) {
  std::size_t at = 0;
  for (std::uint16_t& field : fields) {
    while (at < record.size() && IsSpace(record[at])) ++at;
    const std::size_t start = at;
    // A token longer than 32 bytes is cut, and its rest becomes the next field: 40 zeros give two
    // fields of 0.
    while (at < record.size() && IsTokenByte(record[at]) &&
           at - start < kMaxTokenLength) {
      ++at;
    }
    field = 0;
    if (at == start) continue;
    const OracleInteger number =
        IntegerOracle(record.substr(start, at - start));
    if (!number.valid) return false;
    // Only the low 16 bits are kept: "-1" gives 65535.
    field = static_cast<std::uint16_t>(number.value);
  }
  return true;
}

std::string RecordLine(std::initializer_list<std::uint16_t> fields) {
  std::string line;
  for (const std::uint16_t field : fields) {
    if (!line.empty()) line += ' ';
    line += std::to_string(field);
  }
  return line + "\r\n";
}

}  // namespace

ExpectedRun ExpectRun(const RunInputs& inputs,
                      const std::string& alert_moment) {
  const platform::ClockReading& now = inputs.clock;
  ExpectedRun run;
  run.summary = "clock";
  if (inputs.record) {
    std::uint16_t f[kRecordFields];
    if (!ReadRecordOracle(*inputs.record, f)) {
      run.exit_code = 1;
      run.summary += " error";
      run.record_after = *inputs.record;
      return run;
    }
    // The last run is reported only with no first parameter, from the seven fields read.
    if (inputs.first_parameter.empty()) {
      run.summary += " b100 box";
      run.message_boxes.push_back(ComposeLastRunReport(
          platform::ClockReading{f[0], f[1], f[2], f[3], f[4], f[5], f[6]}));
    }
    run.record_after = RecordLine({now.year, now.month, now.day, now.hour,
                                   now.minute, now.second, now.millisecond});
  } else {
    // With no record, only the date is written.
    run.record_after = RecordLine({now.year, now.month, now.day});
  }

  // record_after is already set here, so the record is rewritten even when the usage box ends the
  // run.
  if (!inputs.list || inputs.first_parameter == "?") {
    run.exit_code = 1;
    run.summary += " box";
    run.message_boxes.push_back(kUsageMessage);
    return run;
  }
  const std::string text = ListTextOracle(*inputs.list);
  // Each matching line adds, in order, beeps, a clock reading and a box, whose text is the line
  // past its eleventh byte.
  for (const std::string_view line : ListLinesOracle(text)) {
    const OracleReminder reminder = ReminderOracle(line);
    if (OracleMatches(reminder, now.year, now.month, now.day)) {
      run.summary += " b300 clock b100 box";
      run.message_boxes.push_back(
          ComposeAlertText(std::string(reminder.text), alert_moment));
    }
  }
  return run;
}
