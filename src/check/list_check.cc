#include "check/list_check.h"

#include "check/line_findings.h"
#include "check/list_reader.h"
#include "check/record_check.h"
#include "reminders/reminder_line.h"

namespace {

// Enough of a line's head for every rule that looks at it.
constexpr std::size_t kHeadSize = 32;

LineFacts ReadLineFacts(ListReader& reader, std::string_view first_piece) {
  LineFacts facts;
  facts.number = reader.line_number();
  facts.head = std::string(first_piece.substr(0, kHeadSize));
  // The first piece is the whole line or longer than the date pattern, so
  // it gives the fields the program cuts from the whole line.
  facts.reminder = ParseReminderLine(first_piece);
  facts.text.Add(facts.reminder.text);
  facts.reminder.text = {};
  facts.length = first_piece.size();
  for (std::string_view piece = reader.NextPiece(); !piece.empty();
       piece = reader.NextPiece()) {
    facts.text.Add(piece);
    facts.length += piece.size();
  }
  facts.text.Finish();
  return facts;
}

}  // namespace

int CheckList(const CheckContext& context, const std::string& list) {
  const Messages& messages = context.messages;
  ListReader reader(context.files);
  if (const int error = reader.Open(list); error != 0) {
    context.err.Write(messages.CannotRead(list, error) + "\n");
    return kCannotRead;
  }
  std::size_t findings = 0;
  std::size_t reminders = 0;
  const auto report = [&](const std::vector<Finding>& found) {
    for (const Finding& finding : found) {
      context.out.Write(messages.Describe(list, finding) + "\n");
    }
    findings += found.size();
  };
  std::string_view first_piece;
  while (reader.NextLine(&first_piece)) {
    const LineVerdict verdict =
        JudgeLine(ReadLineFacts(reader, first_piece), context.today);
    report(verdict.findings);
    if (verdict.still_shown) ++reminders;
  }
  const ListReader::EndMarker marker = reader.FindEndMarker();
  if (reader.error() != 0) {
    context.err.Write(messages.CannotRead(list, reader.error()) + "\n");
    return kCannotRead;
  }
  report(JudgeEndMarker(marker.line, marker.lines_after));
  if (const auto problem =
          CheckLastRunRecord(context.files, RecordBeside(list))) {
    context.out.Write(messages.Describe(*problem) + "\n");
    ++findings;
  }
  context.out.Write(
      messages.Summary(list, reader.line_number(), reminders, findings) +
      "\n");
  return findings == 0 ? kNothingToReport : kFindings;
}
