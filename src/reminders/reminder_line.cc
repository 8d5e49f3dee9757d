#include "reminders/reminder_line.h"

#include <cstring>

#include "textio/convert_integer.h"

namespace {

constexpr std::size_t kMonthFieldStart = 5;
constexpr std::size_t kDayFieldStart = 8;

// The field's characters are converted whether or not they make a valid
// integer; the line's end ends the field; the low 16 bits count.
std::uint16_t FieldValue(std::string_view line, std::size_t start,
                         std::size_t length) {
  if (start >= line.size()) return 0;
  const std::size_t available = line.size() - start;
  const ConvertedInteger number = ConvertInteger(
      line.data() + start, length < available ? length : available);
  return static_cast<std::uint16_t>(number.value);
}

// The eight bytes from `p` as one number, the first in the lowest byte.
std::uint64_t EightBytesAt(const char* p) {
  std::uint64_t value;
  std::memcpy(&value, p, sizeof value);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  value = __builtin_bswap64(value);
#endif
  return value;
}

// Nearly every line starts with a pattern of plain digits, too few to
// overflow: their values need none of the conversion's other rules. The
// eight digits are taken together, one in each byte of a 64-bit number.
// False, with nothing taken, for any other line.
bool TakePlainDigitPattern(std::string_view line, Reminder& reminder) {
  if (line.size() < kPatternLength) return false;
  // "AAAA-MM-DD" without its separators: A A A A M M D D, lowest first.
  const std::uint64_t head = EightBytesAt(line.data());
  const std::uint64_t tail = EightBytesAt(line.data() + kPatternLength - 8);
  const std::uint64_t pattern = (head & 0xFFFFFFFF) |
                                ((head >> 8) & 0xFFFF00000000) |
                                (tail & 0xFFFF000000000000);
  const std::uint64_t digits = pattern - 0x3030303030303030;
  // Every byte was a digit when each is now 0 to 9: one below "0" has
  // wrapped round to 0xD0 or more, one above "9" reaches 0x10 or more once
  // 6 is added.
  if (((digits | (digits + 0x0606060606060606)) & 0xF0F0F0F0F0F0F0F0) != 0) {
    return false;
  }
  // Each byte times ten plus the next: AA, AA, MM and DD in bytes 0, 2, 4
  // and 6.
  const std::uint64_t pairs =
      (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FF;
  reminder.year =
      static_cast<std::uint16_t>((pairs & 0xFF) * 100 + (pairs >> 16 & 0xFF));
  reminder.month = static_cast<std::uint16_t>(pairs >> 32 & 0xFF);
  reminder.day = static_cast<std::uint16_t>(pairs >> 48 & 0xFF);
  return true;
}

bool FieldMatches(std::uint16_t field, std::uint16_t value) {
  return field == 0 || field == value;
}

}  // namespace

Reminder ParseReminderLine(std::string_view line) {
  Reminder reminder;
  reminder.can_match = line.size() >= kDayFieldStart;
  if (!TakePlainDigitPattern(line, reminder)) {
    reminder.year = FieldValue(line, 0, 4);
    reminder.month = FieldValue(line, kMonthFieldStart, 2);
    reminder.day = FieldValue(line, kDayFieldStart, 2);
  }
  if (line.size() > kPatternAndBlankLength) {
    reminder.text = line.substr(kPatternAndBlankLength);
  }
  return reminder;
}

bool MatchesToday(const Reminder& reminder, std::uint16_t year,
                  std::uint16_t month, std::uint16_t day) {
  return reminder.can_match && FieldMatches(reminder.year, year) &&
         FieldMatches(reminder.month, month) && FieldMatches(reminder.day, day);
}
