#include "reminders/reminder_line.h"

#include "textio/convert_integer.h"

namespace {

constexpr std::size_t kDayFieldStart = 8;
constexpr std::size_t kTextStart = 11;

// The field's characters are converted whether or not they make a valid
// integer; the line's end ends the field; the low 16 bits count.
std::uint16_t FieldValue(const std::string& line, std::size_t start,
                         std::size_t length) {
  if (start >= line.size()) return 0;
  const std::size_t available = line.size() - start;
  const ConvertedInteger number = ConvertInteger(
      line.data() + start, length < available ? length : available);
  return static_cast<std::uint16_t>(number.value);
}

bool FieldMatches(std::uint16_t field, std::uint16_t value) {
  return field == 0 || field == value;
}

}  // namespace

Reminder ParseReminderLine(const std::string& line) {
  Reminder reminder;
  reminder.has_date_pattern = line.size() >= kDayFieldStart;
  reminder.year = FieldValue(line, 0, 4);
  reminder.month = FieldValue(line, 5, 2);
  reminder.day = FieldValue(line, kDayFieldStart, 2);
  if (line.size() > kTextStart) reminder.text = line.substr(kTextStart);
  return reminder;
}

bool MatchesToday(const Reminder& reminder, std::uint16_t year,
                  std::uint16_t month, std::uint16_t day) {
  return reminder.has_date_pattern && FieldMatches(reminder.year, year) &&
         FieldMatches(reminder.month, month) && FieldMatches(reminder.day, day);
}
