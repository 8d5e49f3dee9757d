#include "check/line_findings.h"

#include <cstdio>
#include <utility>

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

// A field as the program read it, or as written (`written`, cut where the
// program cuts it), quoted, when that reading is a wrapped number no field
// of its width can hold ("-3" read as 65533).
std::string Field(std::uint16_t value, std::string_view written, int width,
                  bool padded) {
  if (value > (width == 4 ? 9999u : 99u)) {
    return "\"" + ShownBytes(written) + "\"";
  }
  std::string text = std::to_string(value);
  if (padded && text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  }
  return text;
}

// The date fields as the program read the line: each with what the line
// holds where the program takes it.
struct ReadFields {
  explicit ReadFields(const LineFacts& line) : line_(line) {}

  std::string Year(bool padded = false) const {
    return Field(line_.reminder.year, At(0, 4), 4, padded);
  }
  std::string Month(bool padded = false) const {
    return Field(line_.reminder.month, At(5, 2), 2, padded);
  }
  std::string Day(bool padded = false) const {
    return Field(line_.reminder.day, At(8, 2), 2, padded);
  }
  // "AAAA-MM-DD" as the program read it.
  std::string Pattern() const {
    return Year(true) + "-" + Month(true) + "-" + Day(true);
  }

 private:
  std::string_view At(std::size_t start, std::size_t length) const {
    const std::string_view head = line_.head;
    return start < head.size() ? head.substr(start, length) : "";
  }

  const LineFacts& line_;
};

// Why no day shows the line.
Said WhyNeverShown(const ReadFields& read, const DateReading& date) {
  switch (date.never_reason) {
    case NeverReason::kNoSuchMonth:
      return {texts::kNoSuchMonth, {read.Month()}};
    case NeverReason::kNoSuchDay:
      return {texts::kNoSuchDay, {read.Day()}};
    case NeverReason::kNoSuchDayInMonth:
      return {texts::kNoSuchDayInMonth, {read.Month(), read.Day()}};
    case NeverReason::kNotLeapYear:
      break;
  }
  return {texts::kNotLeapYear, {read.Year()}};
}

// What a misread date makes of the line, when more than showing it on
// other days.
Said Outcome(const ReadFields& read, const DateReading& date) {
  switch (date.showing) {
    case Showing::kOnItsDays:
      break;
    case Showing::kEveryDay:
      return texts::kOutcomeEveryDay;
    case Showing::kLeapYearsOnly:
      return texts::kOutcomeLeapYears;
    case Showing::kNever:
      return {texts::kOutcomeNever, {WhyNeverShown(read, date)}};
    case Showing::kNoMore:
      return {texts::kOutcomeNoMore, {FormatDate(date.day)}};
  }
  return "";
}

// Finds of the date: how it is written and read, and when that shows it.
void JudgeDate(const LineFacts& line, const DateReading& date,
               std::vector<Finding>& findings) {
  const ReadFields read(line);
  const std::string written = ShownBytes(date.written);
  const auto add = [&](const Words& kind, std::vector<Said> values) {
    findings.push_back({&kind, line.number, 0, std::move(values)});
  };
  switch (date.form) {
    case DateForm::kNotADate:
      return add(texts::kNotADate, {written, ShownExcerpt(line.text, false)});
    case DateForm::kMisread:
      return add(texts::kMisreadDate,
                 {written, read.Pattern(), Outcome(read, date),
                  ShownExcerpt(line.text, false)});
    case DateForm::kAsWritten:
      break;
  }
  switch (date.showing) {
    case Showing::kNever:
      return add(texts::kNeverShown, {WhyNeverShown(read, date)});
    case Showing::kLeapYearsOnly:
      return add(texts::kLeapYearsOnly, {FormatDate(date.day)});
    case Showing::kNoMore:
      return add(texts::kNoMore, {FormatDate(date.day)});
    case Showing::kOnItsDays:
    case Showing::kEveryDay:
      return;
  }
}

std::string Hex(int byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(byte));
  return text;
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
  const auto add = [&](const Words& kind, std::vector<Said> values,
                       std::size_t column = 0) {
    findings.push_back({&kind, line.number, column, std::move(values)});
  };
  const TextScan& text = line.text;
  // The findings of a date not written as one already show the text.
  if (date.form == DateForm::kAsWritten) {
    if (line.length >= kPatternAndBlankLength &&
        !IsBlank(line.head[kPatternAndBlankLength - 1])) {
      add(texts::kFirstCharacterLost,
          {ShownCharacter(line.head, kPatternAndBlankLength - 1),
           ShownExcerpt(text, false)},
          kPatternAndBlankLength);
    } else if (text.size() == 0) {
      add(texts::kNoText, {});
    }
  }
  if (text.single_ampersands() > 0) {
    add(texts::kSingleAmpersand, {ShownExcerpt(text, true)},
        ColumnOf(line, text.first_single_ampersand()));
  }
  if (!text.valid_utf8()) {
    if (text.first_unassigned_byte() >= 0) {
      add(texts::kNotWindows1252,
          {Hex(text.first_unassigned_byte()), ShownExcerpt(text, false)},
          ColumnOf(line, text.first_unassigned()));
    } else if (text.has_utf8_sequence()) {
      add(texts::kMixedEncoding, {ShownExcerpt(text, false)});
    }
  }
  if (text.nul_count() > 0) {
    const std::size_t count = text.nul_count();
    add(count == 1 ? texts::kNulByte : texts::kNulBytes,
        {std::to_string(count)}, ColumnOf(line, text.first_nul()));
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
    verdict.findings.push_back({&texts::kUtf16WithoutMark, 1, 0, {}});
  }
  if (!line.reminder.can_match) {
    // Blanks alone lose nothing.
    if (!AllBlank(line.head)) {
      verdict.findings.push_back(
          {line.length == 1 ? &texts::kTooShortOne : &texts::kTooShort,
           line.number,
           0,
           {std::to_string(line.length)}});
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
  return {{lines_after == 1 ? &texts::kEndMarkerLine : &texts::kEndMarkerLines,
           line,
           column,
           {std::to_string(lines_after)}}};
}
