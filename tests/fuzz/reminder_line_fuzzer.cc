// ParseReminderLine and MatchesToday on any line and any date against the
// oracle. Input: year, month and day (16 bits each, low byte first), then
// the line.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/reminder_oracle.h"
#include "reminders/reminder_line.h"

namespace {

std::uint16_t TwoBytes(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// The field's own value, or the date's where the field matches any.
std::uint16_t Either(std::uint16_t field, std::uint16_t date_part) {
  return field != 0 ? field : date_part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 6) return 0;
  const std::uint16_t year = TwoBytes(data);
  const std::uint16_t month = TwoBytes(data + 2);
  const std::uint16_t day = TwoBytes(data + 4);
  // The line ends where the input does, so a read past it is caught.
  const std::string_view line(reinterpret_cast<const char*>(data) + 6,
                              size - 6);

  const Reminder got = ParseReminderLine(line);
  const OracleReminder expected = ReminderOracle(line);
  FUZZ_CHECK(got.year == expected.year);
  FUZZ_CHECK(got.month == expected.month);
  FUZZ_CHECK(got.day == expected.day);
  FUZZ_CHECK(got.text == expected.text);
  FUZZ_CHECK(MatchesToday(got, year, month, day) ==
             OracleMatches(expected, year, month, day));
  // The date the pattern names matches whenever the line can match at all.
  FUZZ_CHECK(MatchesToday(got, Either(expected.year, year),
                          Either(expected.month, month),
                          Either(expected.day, day)) == expected.can_match);
  return 0;
}
