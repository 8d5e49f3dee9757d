#ifndef DRAVONE_TESTS_FUZZ_REMINDER_ORACLE_H_
#define DRAVONE_TESTS_FUZZ_REMINDER_ORACLE_H_

#include <cstdint>
#include <string_view>
#include <vector>

// The rules of reminder lines, stated plainly, for the fuzzers to hold the
// program to.

struct OracleReminder {
  std::uint16_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t day = 0;
  std::string_view text;
  // Lines of fewer than eight characters never match.
  bool can_match = false;
};

// The fields of "AAAA-MM-DD text": each field's characters that lie in the
// line, converted by the integer rules whatever they hold, low 16 bits.
OracleReminder ReminderOracle(std::string_view line);

bool OracleMatches(const OracleReminder& reminder, std::uint16_t year,
                   std::uint16_t month, std::uint16_t day);

// The lines of a list: the bytes before its first byte 26, less a UTF-8
// byte-order mark at the start, cut at each CR LF, lone CR and lone LF. A
// line end at the very end starts no further line.
std::vector<std::string_view> ListLinesOracle(std::string_view list);

#endif  // DRAVONE_TESTS_FUZZ_REMINDER_ORACLE_H_
