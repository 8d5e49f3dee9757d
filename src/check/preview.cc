#include "check/preview.h"

#include <functional>
#include <queue>
#include <utility>

#include "check/shown_text.h"
#include "reminders/list_reading.h"
#include "textio/exceptions.h"
#include "textio/io_error.h"

namespace {

bool ShownInRange(const Reminder& fields, const Date& first, const Date& last) {
  return NextShownDay(fields, first, last).has_value();
}

// Keeps the lines shown on some day of a range, each text whole.
class DueLineCollector {
 public:
  static constexpr bool kReadsEveryLine = true;

  DueLineCollector(const Date& first, const Date& last,
                   std::vector<DueLine>& due)
      : first_(first), last_(last), due_(due) {}

  void Line(ListLine& line) {
    Reminder fields = line.reminder();
    kept_ = ShownInRange(fields, first_, last_);
    if (!kept_) return;
    fields.text = {};
    line_ = DueLine{line.number(), fields, line.TakeText()};
  }
  void Check() { CheckIo(); }
  void LineRead() {
    if (kept_) due_.push_back(std::move(line_));
  }

 private:
  const Date& first_;
  const Date& last_;
  std::vector<DueLine>& due_;
  bool kept_ = false;
  DueLine line_;
};

}  // namespace

std::optional<Date> NextShownDay(const Reminder& fields, const Date& from,
                                 const Date& last) {
  // A field of 0 takes any value; no calendar check, so a day no month of
  // the pattern has is never shown.
  const int most_days = fields.month == 0 ? 31 : MostDaysInMonth(fields.month);
  if (!fields.can_match || fields.month > 12 || fields.day > most_days) {
    return {};
  }
  // Each year goes by in a few steps; the year after a failed one always
  // holds the day, but for 29 February, within eight years. The program
  // gets the year as 16 bits: a year field matches every year with those
  // low bits, 65536 years apart.
  for (int year = from.year; year <= last.year; ++year) {
    if (fields.year != 0) {
      const int to_match = (fields.year - year) & 0xFFFF;
      if (to_match != 0) {
        year += to_match - 1;
        continue;
      }
    }
    const bool first_year = year == from.year;
    const int first_month = first_year ? from.month : 1;
    for (int month = fields.month != 0 ? fields.month : first_month;
         month <= 12 && (fields.month == 0 || month == fields.month); ++month) {
      if (month < first_month) break;
      const int first_day = first_year && month == from.month ? from.day : 1;
      const int days = DaysInMonth(year, month);
      const int day = fields.day != 0 ? fields.day : first_day;
      if (day >= first_day && day <= days) {
        const Date shown{year, month, day};
        if (last < shown) return {};
        return shown;
      }
    }
  }
  return {};
}

int CollectDueLines(platform::Files& files, const std::string& list,
                    const Date& first, const Date& last,
                    std::vector<DueLine>* due) {
  TextFile file(files);
  if (const int error = OpenReminderList(file, list); error != 0) return error;
  DueLineCollector collector(first, last, *due);
  int error = 0;
  try {
    ReminderListReader<DueLineCollector>(file).Read(collector);
  } catch (const EInOutError& failed) {
    error = failed.ErrorCode();
  }
  if (StateOf(file) != TextFileState::kClosed) CloseTextFile(file);
  TakeIoError();
  return error;
}

int PrintPreview(const CheckContext& context, const std::string& list,
                 const Date& first, const Date& last) {
  std::vector<DueLine> due;
  if (const int error = CollectDueLines(context.files, list, first, last, &due);
      error != 0) {
    ReportCannotRead(context, list, error);
    return kCannotCheck;
  }
  // Each line waits for its next day, soonest first, then in list order:
  // a day costs only the lines it shows, however long the range.
  using Waiting = std::pair<Date, std::size_t>;
  const auto later = [](const Waiting& a, const Waiting& b) {
    return b.first < a.first || (a.first == b.first && b.second < a.second);
  };
  std::priority_queue<Waiting, std::vector<Waiting>, decltype(later)> waiting(
      later);
  for (std::size_t i = 0; i < due.size(); ++i) {
    if (const auto next = NextShownDay(due[i].fields, first, last)) {
      waiting.push({*next, i});
    }
  }
  // Written in large pieces: a range may hold millions of days, and a text
  // gigabytes.
  constexpr std::size_t kOutputPiece = 64 * 1024;
  std::string lines;
  const std::function<void()> flush = [&] {
    context.out.Write(lines);
    lines.clear();
  };
  for (Date day = first; !(last < day); day = NextDay(day)) {
    if (lines.size() >= kOutputPiece) flush();
    // The program never starts on a day the time zone skipped: its lines
    // wait for their next day unsaid.
    const bool exists = context.clock.DayExists(day.year, day.month, day.day);
    const bool shows = !waiting.empty() && waiting.top().first == day;
    if (exists && !shows) {
      lines += context.messages.NothingShown(day);
      lines += '\n';
      continue;
    }
    if (exists) lines += FormatDate(day) + ":\n";
    const Date next_day = NextDay(day);
    while (!waiting.empty() && waiting.top().first == day) {
      const std::size_t i = waiting.top().second;
      waiting.pop();
      if (exists) {
        lines += "  " + list + ":" + std::to_string(due[i].line) + ": ";
        AppendShownText(due[i].text, lines, kOutputPiece, flush);
        lines += '\n';
      }
      if (day < last) {
        if (const auto next = NextShownDay(due[i].fields, next_day, last)) {
          waiting.push({*next, i});
        }
      }
    }
  }
  flush();
  return kNothingToReport;
}
