#ifndef DRAVONE_REMINDERS_REMINDER_LINE_H_
#define DRAVONE_REMINDERS_REMINDER_LINE_H_

#include <cstdint>
#include <string>

// One line of the reminder list, cut at fixed positions: "AAAA-MM-DD text".
// A date field of 0 matches any year, month or day.
struct Reminder {
  std::uint16_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t day = 0;
  std::string text;
  // False for a line too short to reach the day field (fewer than eight
  // characters): it holds neither a whole date pattern nor a text, and is
  // never alerted.
  bool has_date_pattern = false;
};

Reminder ParseReminderLine(const std::string& line);

// True when every field of the reminder is 0 or equal to that part of the
// date. No calendar check: a day that no month has never matches.
bool MatchesToday(const Reminder& reminder, std::uint16_t year,
                  std::uint16_t month, std::uint16_t day);

#endif  // DRAVONE_REMINDERS_REMINDER_LINE_H_
