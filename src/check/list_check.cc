#include "check/list_check.h"

#include "check/line_findings.h"
#include "check/list_reader.h"
#include "check/record_check.h"

namespace {

LineFacts ReadLineFacts(ListReader& reader, std::string_view first_piece) {
  LineFacts facts(reader.line_number(), first_piece);
  for (std::string_view piece = reader.NextPiece(); !piece.empty();
       piece = reader.NextPiece()) {
    facts.AddPiece(piece);
  }
  facts.Finish();
  return facts;
}

}  // namespace

int CheckList(const CheckContext& context, const std::string& list) {
  const Messages& messages = context.messages;
  ListReader reader(context.files);
  if (const int error = reader.Open(list); error != 0) {
    context.err.Write(messages.CannotRead(list, error) + "\n");
    return kCannotCheck;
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
    const LineFacts facts = ReadLineFacts(reader, first_piece);
    if (!reader.EndLine()) break;
    const LineVerdict verdict = JudgeLine(facts, context.today);
    report(verdict.findings);
    if (verdict.still_shown) ++reminders;
  }
  const ListReader::EndMarker marker = reader.FindEndMarker();
  if (reader.error() != 0) {
    context.err.Write(messages.CannotRead(list, reader.error()) + "\n");
    return kCannotCheck;
  }
  report(JudgeEndMarker(marker.line, marker.lines_after));
  if (const auto problem =
          CheckLastRunRecord(context.files, RecordBeside(list))) {
    context.out.Write(messages.Describe(*problem) + "\n");
    ++findings;
  }
  context.out.Write(
      messages.Summary(list, reader.line_number(), reminders, findings) + "\n");
  return findings == 0 ? kNothingToReport : kFindings;
}
