/*
 * Works out a reminder line's fields by position, without the program's own parsing, and splits a
 * list into lines. ReminderOracle reads year, month and day from fixed columns through
 * IntegerOracle. OracleMatches compares them with a date, and ExpectRun feeds it each line
 * ListLinesOracle gives.
 */
#include "fuzz/reminder_oracle.h"

#include <algorithm>

#include "fuzz/integer_oracle.h"

namespace {

// A field that starts past the line's end is 0, and a shorter one is cut by substr: "2024-1" gives
// month 1.
std::uint16_t Field(std::string_view line, std::size_t first,
                    std::size_t length) {
  if (first >= line.size()) return 0;
  return static_cast<std::uint16_t>(
      IntegerOracle(line.substr(first, length)).value);
}

// A field of 0 matches any value.
bool FieldMatches(std::uint16_t field, std::uint16_t value) {
  return field == 0 || field == value;
}

}  // namespace

OracleReminder ReminderOracle(std::string_view line) {
  OracleReminder reminder;
  reminder.year = Field(line, 0, 4);
  reminder.month = Field(line, 5, 2);
  reminder.day = Field(line, 8, 2);
  if (line.size() > 11) reminder.text = line.substr(11);
  // Only length decides this: "xxxxxxxx" can match, with all three fields 0.
  reminder.can_match = line.size() >= 8;
  return reminder;
}

bool OracleMatches(const OracleReminder& reminder, std::uint16_t year,
                   std::uint16_t month, std::uint16_t day) {
  return reminder.can_match && FieldMatches(reminder.year, year) &&
         FieldMatches(reminder.month, month) && FieldMatches(reminder.day, day);
}

std::vector<std::string_view> ListLinesOracle(std::string_view list) {
  list = list.substr(0, list.find('\x1A'));
  if (list.substr(0, 3) == "\xEF\xBB\xBF") list.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!list.empty()) {
    const std::size_t stop = std::min(list.find_first_of("\r\n"), list.size());
    lines.push_back(list.substr(0, stop));
    list.remove_prefix(stop);
    // CR LF is taken as one line end, so it starts no empty line; a lone CR or LF takes one byte.
    if (list.substr(0, 2) == "\r\n") {
      list.remove_prefix(2);
    } else if (!list.empty()) {
      list.remove_prefix(1);
    }
  }
  return lines;
}
