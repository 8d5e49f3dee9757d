#include "check/preview.h"

#include "check/shown_text.h"
#include "reminders/list_reading.h"
#include "textio/exceptions.h"
#include "textio/io_error.h"

namespace {

bool Matches(const Reminder& fields, const Date& day) {
  return MatchesToday(fields, static_cast<std::uint16_t>(day.year),
                      static_cast<std::uint16_t>(day.month),
                      static_cast<std::uint16_t>(day.day));
}

bool ShownInRange(const Reminder& fields, const Date& first, const Date& last) {
  for (Date day = first; !(last < day); day = NextDay(day)) {
    if (Matches(fields, day)) return true;
  }
  return false;
}

// Keeps the lines shown on some day of a range, each text whole.
class DueLineCollector {
 public:
  static constexpr bool kReadsEveryLine = true;

  DueLineCollector(const Date& first, const Date& last,
                   std::vector<DueLine>& due)
      : first_(first), last_(last), due_(due) {}

  bool RulesOut(const char*) const { return false; }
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

std::vector<const DueLine*> ShownOn(const std::vector<DueLine>& lines,
                                    const Date& day) {
  std::vector<const DueLine*> shown;
  for (const DueLine& line : lines) {
    if (Matches(line.fields, day)) shown.push_back(&line);
  }
  return shown;
}

int PrintPreview(const CheckContext& context, const std::string& list,
                 const Date& first, const Date& last) {
  std::vector<DueLine> due;
  if (const int error = CollectDueLines(context.files, list, first, last, &due);
      error != 0) {
    context.err.Write(context.messages.CannotRead(list, error) + "\n");
    return kCannotCheck;
  }
  std::vector<std::string> texts;
  for (const DueLine& line : due) texts.push_back(ShownText(line.text));
  for (Date day = first; !(last < day); day = NextDay(day)) {
    const std::vector<const DueLine*> shown = ShownOn(due, day);
    if (shown.empty()) {
      context.out.Write(context.messages.NothingShown(day) + "\n");
      continue;
    }
    std::string lines = FormatDate(day) + ":\n";
    for (const DueLine* line : shown) {
      lines += "  " + list + ":" + std::to_string(line->line) + ": " +
               texts[static_cast<std::size_t>(line - due.data())] + "\n";
    }
    context.out.Write(lines);
  }
  return kNothingToReport;
}
