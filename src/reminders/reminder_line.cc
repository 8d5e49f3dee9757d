#include "reminders/reminder_line.h"

#include "textio/convert_integer.h"

namespace {

constexpr std::size_t kFirstSeparator = 4;
constexpr std::size_t kSecondSeparator = 7;
constexpr std::size_t kDayFieldStart = 8;
constexpr std::size_t kPatternLength = 10;
constexpr std::size_t kTextStart = 11;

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

// The byte's digit value, or a number above 9 for any other byte.
unsigned DigitValue(char c) {
  return static_cast<unsigned char>(c) - unsigned{'0'};
}

// Nearly every line starts with a pattern of plain digits, too few to
// overflow: their values need none of the conversion's other rules. False,
// with nothing taken, for any other line.
bool TakePlainDigitPattern(std::string_view line, Reminder& reminder) {
  if (line.size() < kPatternLength) return false;
  unsigned digit[kPatternLength];
  bool plain = true;
  for (std::size_t i = 0; i < kPatternLength; ++i) {
    digit[i] = DigitValue(line[i]);
    if (i != kFirstSeparator && i != kSecondSeparator) plain &= digit[i] <= 9;
  }
  if (!plain) return false;
  reminder.year = static_cast<std::uint16_t>(digit[0] * 1000 + digit[1] * 100 +
                                             digit[2] * 10 + digit[3]);
  reminder.month = static_cast<std::uint16_t>(digit[5] * 10 + digit[6]);
  reminder.day = static_cast<std::uint16_t>(digit[8] * 10 + digit[9]);
  return true;
}

bool FieldMatches(std::uint16_t field, std::uint16_t value) {
  return field == 0 || field == value;
}

}  // namespace

Reminder ParseReminderLine(std::string_view line) {
  Reminder reminder;
  reminder.has_date_pattern = line.size() >= kDayFieldStart;
  if (!TakePlainDigitPattern(line, reminder)) {
    reminder.year = FieldValue(line, 0, 4);
    reminder.month = FieldValue(line, kFirstSeparator + 1, 2);
    reminder.day = FieldValue(line, kDayFieldStart, 2);
  }
  if (line.size() > kTextStart) {
    reminder.text = line.substr(kTextStart);
  }
  return reminder;
}

bool MatchesToday(const Reminder& reminder, std::uint16_t year,
                  std::uint16_t month, std::uint16_t day) {
  return reminder.has_date_pattern && FieldMatches(reminder.year, year) &&
         FieldMatches(reminder.month, month) && FieldMatches(reminder.day, day);
}
