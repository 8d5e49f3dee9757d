#include "check/line_findings.h"

#include "check/shown_text.h"

namespace {

// Enough of a line's head for every rule that looks at it.
constexpr std::size_t kHeadSize = 32;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool AllBlank(std::string_view bytes) {
  for (const char c : bytes) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

// Finds of the date: how it is written and read, and when that shows it.
void JudgeDate(const LineFacts& line, const DateReading& date,
               std::vector<Finding>& findings) {
  Finding finding;
  finding.line = line.number;
  finding.date = date;
  finding.date.written = ShownBytes(date.written);
  finding.read = line.reminder;
  finding.read.text = {};
  // Where the program reads its fields, cut by the line's end.
  const std::size_t starts[3] = {0, 5, 8};
  const std::size_t lengths[3] = {4, 2, 2};
  for (int i = 0; i < 3; ++i) {
    if (starts[i] < line.head.size()) {
      finding.written_fields[i] =
          ShownBytes(std::string_view(line.head).substr(starts[i], lengths[i]));
    }
  }
  finding.text = ShownExcerpt(line.text, false);
  switch (date.form) {
    case DateForm::kNotADate:
      finding.kind = Finding::Kind::kNotADate;
      break;
    case DateForm::kMisread:
      finding.kind = Finding::Kind::kMisreadDate;
      break;
    case DateForm::kAsWritten:
      switch (date.showing) {
        case Showing::kNever:
          finding.kind = Finding::Kind::kNeverShown;
          break;
        case Showing::kLeapYearsOnly:
          finding.kind = Finding::Kind::kLeapYearsOnly;
          break;
        case Showing::kNoMore:
          finding.kind = Finding::Kind::kNoMore;
          break;
        case Showing::kOnItsDays:
        case Showing::kEveryDay:
          return;
      }
      break;
  }
  findings.push_back(std::move(finding));
}

// Characters of two bytes, one of them 0, from the start: UTF-16 that lost
// its byte-order mark, in either byte order.
bool LooksLikeUtf16(std::string_view head) {
  constexpr std::size_t kCharacters = 4;
  if (head.size() < 2 * kCharacters) return false;
  for (const std::size_t zero : {0, 1}) {
    bool alike = true;
    for (std::size_t i = 0; i < 2 * kCharacters && alike; i += 2) {
      alike = head[i + zero] == '\0' && head[i + 1 - zero] != '\0';
    }
    if (alike) return true;
  }
  return false;
}

// The column of a place in the line's text, from 1, in characters as an
// editor counts them: UTF-8 characters in a line that is UTF-8 throughout,
// else bytes.
std::size_t ColumnOf(const LineFacts& line, const TextScan::Place& place) {
  const std::string_view before_text =
      std::string_view(line.head).substr(0, kPatternAndBlankLength);
  TextScan head;
  head.Add(before_text);
  head.Finish();
  const TextScan::Place text_start = head.end();
  const bool utf8 = head.valid_utf8() && line.text.valid_utf8();
  return utf8 ? text_start.character + place.character + 1
              : text_start.byte + place.byte + 1;
}

// Finds of the text of a line that can still be shown.
void JudgeText(const LineFacts& line, const DateReading& date,
               std::vector<Finding>& findings) {
  const auto add = [&](Finding::Kind kind) -> Finding& {
    Finding& finding = findings.emplace_back();
    finding.kind = kind;
    finding.line = line.number;
    return finding;
  };
  const TextScan& text = line.text;
  // The findings of a date not written as one already show the text.
  if (date.form == DateForm::kAsWritten) {
    if (line.length >= kPatternAndBlankLength &&
        !IsBlank(line.head[kPatternAndBlankLength - 1])) {
      Finding& lost = add(Finding::Kind::kFirstCharacterLost);
      lost.column = kPatternAndBlankLength;
      lost.character = ShownCharacter(line.head, kPatternAndBlankLength - 1);
      lost.text = ShownExcerpt(text, false);
    } else if (text.size() == 0) {
      add(Finding::Kind::kNoText);
    }
  }
  if (text.single_ampersands() > 0) {
    Finding& ampersand = add(Finding::Kind::kSingleAmpersand);
    ampersand.text = ShownExcerpt(text, true);
    ampersand.column = ColumnOf(line, text.first_single_ampersand());
  }
  if (!text.valid_utf8()) {
    if (text.first_unassigned_byte() >= 0) {
      Finding& stray = add(Finding::Kind::kNotWindows1252);
      stray.column = ColumnOf(line, text.first_unassigned());
      stray.byte = text.first_unassigned_byte();
      stray.text = ShownExcerpt(text, false);
    } else if (text.has_utf8_sequence()) {
      add(Finding::Kind::kMixedEncoding).text = ShownExcerpt(text, false);
    }
  }
  if (text.nul_count() > 0) {
    Finding& nul = add(Finding::Kind::kNulBytes);
    nul.count = text.nul_count();
    nul.column = ColumnOf(line, text.first_nul());
  }
}

}  // namespace

LineFacts::LineFacts(std::size_t line_number, std::string_view first_piece)
    : number(line_number),
      length(first_piece.size()),
      head(first_piece.substr(0, kHeadSize)),
      // The first piece gives the fields the program cuts from the line.
      reminder(ParseReminderLine(first_piece)) {
  text.Add(reminder.text);
  reminder.text = {};
}

void LineFacts::AddPiece(std::string_view piece) {
  length += piece.size();
  if (head.size() < kHeadSize) {
    head.append(piece.substr(0, kHeadSize - head.size()));
  }
  text.Add(piece);
}

void LineFacts::Finish() { text.Finish(); }

LineVerdict JudgeLine(const LineFacts& line, const Date& today) {
  LineVerdict verdict;
  if (line.length == 0) return verdict;
  if (line.number == 1 && LooksLikeUtf16(line.head)) {
    Finding& finding = verdict.findings.emplace_back();
    finding.kind = Finding::Kind::kUtf16WithoutMark;
    finding.line = 1;
  }
  if (!line.reminder.can_match) {
    // Blanks alone lose nothing.
    if (!AllBlank(line.head)) {
      Finding& finding = verdict.findings.emplace_back();
      finding.kind = Finding::Kind::kTooShort;
      finding.line = line.number;
      finding.count = line.length;
    }
    return verdict;
  }
  const DateReading date = ReadDate(line.head, line.reminder, today);
  JudgeDate(line, date, verdict.findings);
  verdict.still_shown =
      date.showing != Showing::kNever && date.showing != Showing::kNoMore;
  if (verdict.still_shown) JudgeText(line, date, verdict.findings);
  return verdict;
}

std::size_t EndColumn(const LineFacts& line) {
  return ColumnOf(line, line.text.end());
}

std::vector<Finding> JudgeEndMarker(std::size_t line, std::size_t column,
                                    std::size_t lines_after) {
  if (lines_after == 0) return {};
  Finding finding;
  finding.kind = Finding::Kind::kEndMarker;
  finding.line = line;
  finding.column = column;
  finding.count = lines_after;
  return {finding};
}
