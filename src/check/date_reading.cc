#include "check/date_reading.h"

#include <optional>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Four, two and two digits where the fields are: read exactly as written,
// whatever the separators.
bool HasPlainDigitFields(std::string_view line) {
  if (line.size() < 10) return false;
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!IsDigit(line[i])) return false;
  }
  return true;
}

struct WrittenDate {
  int year = 0;
  int month = 0;
  int day = 0;
  std::size_t length = 0;
};

// Up to `most` digits at `i`, not followed by another digit.
std::optional<int> TakeNumber(std::string_view line, std::size_t& i,
                              std::size_t most) {
  const std::size_t start = i;
  int value = 0;
  while (i < line.size() && IsDigit(line[i]) && i - start < most) {
    value = value * 10 + (line[i++] - '0');
  }
  if (i == start || (i < line.size() && IsDigit(line[i]))) return {};
  return value;
}

bool TakeSeparator(std::string_view line, std::size_t& i) {
  if (i >= line.size()) return false;
  const char c = line[i];
  if (c != '-' && c != '/' && c != '.') return false;
  ++i;
  return true;
}

// What the writer meant as a date at the head of the line, such as
// "2027-3-15" or " 2024/05/17": year, month and day in digits, one "-",
// "/" or "." between them.
std::optional<WrittenDate> FindWrittenDate(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  const auto year = TakeNumber(line, i, 4);
  if (!year || !TakeSeparator(line, i)) return {};
  const auto month = TakeNumber(line, i, 2);
  if (!month || !TakeSeparator(line, i)) return {};
  const auto day = TakeNumber(line, i, 2);
  if (!day) return {};
  return WrittenDate{*year, *month, *day, i};
}

bool AllZero(const Reminder& r) {
  return r.year == 0 && r.month == 0 && r.day == 0;
}

// The last day a pattern with a fixed year shows its line.
Date LastDay(const Reminder& r) {
  const int month = r.month != 0 ? r.month : 12;
  const int day = r.day != 0 ? r.day : DaysInMonth(r.year, month);
  return Date{r.year, month, day};
}

Date NextLeapDay(const Date& today) {
  for (int year = today.year;; ++year) {
    const Date leap_day{year, 2, 29};
    if (IsLeapYear(year) && !(leap_day < today)) return leap_day;
  }
}

void SetShowing(const Reminder& r, const Date& today, DateReading& reading) {
  const auto never = [&](NeverReason reason) {
    reading.showing = Showing::kNever;
    reading.never_reason = reason;
  };
  if (r.month > 12) return never(NeverReason::kNoSuchMonth);
  if (r.day > 31) return never(NeverReason::kNoSuchDay);
  if (r.month != 0 && r.day > MostDaysInMonth(r.month)) {
    return never(NeverReason::kNoSuchDayInMonth);
  }
  const bool leap_day = r.month == 2 && r.day == 29;
  if (r.year != 0 && leap_day && !IsLeapYear(r.year)) {
    return never(NeverReason::kNotLeapYear);
  }
  if (r.year != 0 && LastDay(r) < today) {
    reading.showing = Showing::kNoMore;
    reading.day = LastDay(r);
  } else if (r.year == 0 && leap_day) {
    reading.showing = Showing::kLeapYearsOnly;
    reading.day = NextLeapDay(today);
  } else if (AllZero(r)) {
    reading.showing = Showing::kEveryDay;
  }
}

}  // namespace

DateReading ReadDate(std::string_view line, const Reminder& reminder,
                     const Date& today) {
  DateReading reading;
  SetShowing(reminder, today, reading);
  if (HasPlainDigitFields(line)) return reading;
  const std::optional<WrittenDate> written = FindWrittenDate(line);
  if (written) {
    const bool same = written->year == reminder.year &&
                      written->month == reminder.month &&
                      written->day == reminder.day;
    if (same) return reading;
    reading.form = DateForm::kMisread;
    reading.written = std::string(line.substr(0, written->length));
  } else {
    reading.form = AllZero(reminder) ? DateForm::kNotADate : DateForm::kMisread;
    reading.written = std::string(line.substr(0, 10));
  }
  return reading;
}
