#include "check/list_check.h"

#include <optional>

#include "check/line_findings.h"
#include "lastrun/record_reading.h"
#include "reminders/list_reading.h"
#include "textio/exceptions.h"
#include "textio/io_error.h"

namespace {

// Judges each line as the program's reading gives it, and reports what it
// finds at once: a line counts once its line end is read.
class LineJudge {
 public:
  static constexpr bool kReadsEveryLine = true;

  LineJudge(const CheckContext& context, const std::string& list)
      : context_(context), list_(list) {}

  void Line(ListLine& line) {
    facts_.emplace(line.number(), line.head());
    for (std::string_view piece = line.NextPiece(); !piece.empty();
         piece = line.NextPiece()) {
      facts_->AddPiece(piece);
    }
    facts_->Finish();
  }
  void Check() { CheckIo(); }
  void LineRead() {
    last_end_column_ = EndColumn(*facts_);
    LineVerdict verdict = JudgeLine(*facts_, context_.today);
    if (verdict.still_shown) ++reminders_;
    // Every other finding of a list that lost its UTF-16 byte-order mark is
    // about the NUL beside each character: noise over the one that says
    // what to do.
    if (utf16_without_mark_) return;
    if (!verdict.findings.empty() &&
        verdict.findings.front().kind == &texts::kUtf16WithoutMark) {
      utf16_without_mark_ = true;
      verdict.findings.resize(1);
    }
    Report(verdict.findings);
  }

  void Report(const std::vector<Finding>& found) {
    for (const Finding& finding : found) {
      context_.out.Write(context_.messages.Describe(list_, finding) + "\n");
    }
    findings_ += found.size();
  }
  void CountFinding() { ++findings_; }
  // The list looks like UTF-16 that lost its byte-order mark.
  bool utf16_without_mark() const { return utf16_without_mark_; }
  std::size_t findings() const { return findings_; }
  std::size_t reminders() const { return reminders_; }
  // The column past the end of the last line read.
  std::size_t last_end_column() const { return last_end_column_; }

 private:
  const CheckContext& context_;
  const std::string& list_;
  std::optional<LineFacts> facts_;
  std::size_t findings_ = 0;
  std::size_t reminders_ = 0;
  std::size_t last_end_column_ = 1;
  bool utf16_without_mark_ = false;
};

// The last-run record beside a list: "dravone.tim" in the list's folder.
std::string RecordBeside(const std::string& list) {
  // Either slash: Windows names folders with both.
  const std::size_t separator = list.find_last_of("/\\");
  const std::string folder =
      separator == std::string::npos ? "" : list.substr(0, separator + 1);
  return folder + "dravone.tim";
}

}  // namespace

void ReportCannotRead(const CheckContext& context, const std::string& list,
                      int error) {
  // The program's number for a folder is Windows' "access denied".
  const platform::FileKind kind =
      error == 5 ? context.files.KindOf(list) : platform::FileKind::kFile;
  const bool not_a_file =
      kind == platform::FileKind::kFolder || kind == platform::FileKind::kOther;
  context.err.Write((not_a_file ? context.messages.NotAFile(list, kind)
                                : context.messages.CannotRead(list, error)) +
                    "\n");
}

int CheckList(const CheckContext& context, const std::string& list) {
  const Messages& messages = context.messages;
  TextFile file(context.files);
  if (const int error = OpenReminderList(file, list); error != 0) {
    ReportCannotRead(context, list, error);
    return kCannotCheck;
  }
  LineJudge judge(context, list);
  ReminderListReader<LineJudge> reader(file);
  int error = 0;
  try {
    reader.Read(judge);
    const auto marker = reader.FindEndMarker();
    error = TakeIoError();
    if (error == 0 && !judge.utf16_without_mark()) {
      judge.Report(JudgeEndMarker(
          marker.line, marker.within_last_line ? judge.last_end_column() : 1,
          marker.lines_after));
    }
  } catch (const EInOutError& failed) {
    error = failed.ErrorCode();
  }
  if (StateOf(file) != TextFileState::kClosed) CloseTextFile(file);
  TakeIoError();
  if (error != 0) {
    ReportCannotRead(context, list, error);
    return kCannotCheck;
  }
  const std::string record = RecordBeside(list);
  const RecordOutlook outlook = ForeseeRecord(context.files, record);
  if (outlook.failing != RecordOutlook::Step::kNone) {
    context.out.Write(messages.Describe(record, outlook) + "\n");
    judge.CountFinding();
  }
  context.out.Write(messages.Summary(list, reader.lines_read(),
                                     judge.reminders(), judge.findings()) +
                    "\n");
  return judge.findings() == 0 ? kNothingToReport : kFindings;
}
