#ifndef DRAVONE_REMINDERS_REMINDER_LINE_H_
#define DRAVONE_REMINDERS_REMINDER_LINE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The date pattern "AAAA-MM-DD", characters 1 to 10.
constexpr std::size_t kPatternLength = 10;

// The date pattern and the blank after it (never looked at): the text
// starts after them, so a line's first 11 characters are all it takes to
// know whether it is due.
constexpr std::size_t kPatternAndBlankLength = 11;

// One line of the reminder list, cut at fixed positions: "AAAA-MM-DD text".
// A date field of 0 matches any year, month or day.
struct Reminder {
  std::uint16_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t day = 0;
  // Points into the line it was cut from, so a line that does not match
  // costs no copy; valid while that line is unchanged.
  std::string_view text;
  // False for a line of fewer than eight characters (an empty one too),
  // whose day field would begin two or more places past its end: such a
  // line has no defined date and is never alerted.
  bool can_match = false;
};

Reminder ParseReminderLine(std::string_view line);
// The text would point into a string about to be destroyed.
Reminder ParseReminderLine(std::string&& line) = delete;

// True when every field of the reminder is 0 or equal to that part of the
// date. No calendar check: a day that no month has never matches.
bool MatchesToday(const Reminder& reminder, std::uint16_t year,
                  std::uint16_t month, std::uint16_t day);

#endif  // DRAVONE_REMINDERS_REMINDER_LINE_H_
