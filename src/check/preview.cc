#include "check/preview.h"

#include "check/list_reader.h"
#include "check/shown_text.h"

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

}  // namespace

int CollectDueLines(platform::Files& files, const std::string& list,
                    const Date& first, const Date& last,
                    std::vector<DueLine>* due) {
  ListReader reader(files);
  if (const int error = reader.Open(list); error != 0) return error;
  std::string_view first_piece;
  while (reader.NextLine(&first_piece)) {
    Reminder fields = ParseReminderLine(first_piece);
    if (!ShownInRange(fields, first, last)) continue;
    DueLine& line = due->emplace_back();
    line.line = reader.line_number();
    line.text.assign(fields.text);
    fields.text = {};
    line.fields = fields;
    for (std::string_view piece = reader.NextPiece(); !piece.empty();
         piece = reader.NextPiece()) {
      line.text.append(piece);
    }
  }
  return reader.error();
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
