#include "check/date_reading.h"

#include <optional>

#include "check/shown_days.h"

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

// Why no day shows the line, from its fields.
NeverReason WhyNever(const Reminder& r) {
  if (r.month > 12) return NeverReason::kNoSuchMonth;
  if (r.day > 31) return NeverReason::kNoSuchDay;
  if (r.month != 0 && r.day > MostDaysInMonth(r.month)) {
    return NeverReason::kNoSuchDayInMonth;
  }
  // 29 February of a common year, the one day left.
  return NeverReason::kNotLeapYear;
}

void SetShowing(const Reminder& r, const Date& today, DateReading& reading) {
  const auto never = [&] {
    reading.showing = Showing::kNever;
    reading.never_reason = WhyNever(r);
  };
  if (r.year != 0) {
    // The days of the year written: the clock comes back to that year's
    // low 16 bits only 65,536 years on.
    const auto last = LastShownDay(r, {r.year, 1, 1}, {r.year, 12, 31});
    if (!last) return never();
    if (*last < today) {
      reading.showing = Showing::kNoMore;
      reading.day = *last;
    }
    return;
  }
  // Any year: nine years from today show every line that is ever shown.
  const auto next = NextShownDay(r, today, {today.year + 8, 12, 31});
  if (!next) return never();
  if (r.month == 2 && r.day == 29) {
    reading.showing = Showing::kLeapYearsOnly;
    reading.day = *next;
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
