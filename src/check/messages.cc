#include "check/messages.h"

#include <cstdio>

#include "lastrun/record_reading.h"
#include "textio/exceptions.h"

std::string Fill(const char* pattern,
                 std::initializer_list<std::string> values) {
  std::string out;
  for (const char* p = pattern; *p != '\0'; ++p) {
    const bool placeholder =
        p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}';
    const auto index = static_cast<std::size_t>(p[1] - '1');
    if (placeholder && index < values.size()) {
      out += values.begin()[index];
      p += 2;
    } else {
      out += *p;
    }
  }
  return out;
}

namespace {

std::string Number(std::size_t n) { return std::to_string(n); }

// A field as the program read it, or as written, quoted, when that
// reading is a wrapped number no field of its width can hold ("-3" read as
// 65533).
std::string Field(const Finding& finding, int index, bool padded) {
  const std::uint16_t values[3] = {finding.read.year, finding.read.month,
                                   finding.read.day};
  const int width = index == 0 ? 4 : 2;
  const unsigned value = values[index];
  if (value > (index == 0 ? 9999u : 99u)) {
    return "\"" + finding.written_fields[index] + "\"";
  }
  std::string text = std::to_string(value);
  if (padded && text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  }
  return text;
}

// "AAAA-MM-DD" as the program read the line.
std::string ReadPattern(const Finding& finding) {
  return Field(finding, 0, true) + "-" + Field(finding, 1, true) + "-" +
         Field(finding, 2, true);
}

std::string Hex(int byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(byte));
  return text;
}

}  // namespace

std::string Messages::Describe(const std::string& list,
                               const Finding& finding) const {
  // "FILE:LINE:COLUMN: ", as compilers write it, for editors to jump to.
  const std::string column =
      finding.column != 0 ? Number(finding.column) + ":" : "";
  return list + ":" + Number(finding.line) + ":" + column + " " + What(finding);
}

std::string Messages::What(const Finding& finding) const {
  using Kind = Finding::Kind;
  const std::string& text = finding.text;
  switch (finding.kind) {
    case Kind::kTooShort:
      return Count(finding.count, texts_.too_short_one, texts_.too_short);
    case Kind::kNotADate:
      return Fill(texts_.not_a_date, {finding.date.written, text});
    case Kind::kMisreadDate:
      return Fill(
          texts_.misread_date,
          {finding.date.written, ReadPattern(finding), Outcome(finding), text});
    case Kind::kNeverShown:
      return Fill(texts_.never_shown, {NeverReason(finding)});
    case Kind::kLeapYearsOnly:
      return Fill(texts_.leap_years_only, {FormatDate(finding.date.day)});
    case Kind::kNoMore:
      return Fill(texts_.no_more, {FormatDate(finding.date.day)});
    case Kind::kFirstCharacterLost:
      return Fill(texts_.first_character_lost, {finding.character, text});
    case Kind::kNoText:
      return texts_.no_text;
    case Kind::kSingleAmpersand:
      return Fill(texts_.single_ampersand, {text});
    case Kind::kMixedEncoding:
      return Fill(texts_.mixed_encoding, {text});
    case Kind::kNotWindows1252:
      return Fill(texts_.not_windows_1252, {Hex(finding.byte), text});
    case Kind::kNulBytes:
      return finding.count == 1
                 ? texts_.nul_byte
                 : Fill(texts_.nul_bytes, {Number(finding.count)});
    case Kind::kUtf16WithoutMark:
      return texts_.utf16_without_mark;
    case Kind::kEndMarker:
      return finding.count == 1
                 ? texts_.end_marker_line
                 : Fill(texts_.end_marker_lines, {Number(finding.count)});
  }
  return {};
}

// What a misread date makes of the line, when more than showing it on
// other days.
std::string Messages::Outcome(const Finding& finding) const {
  switch (finding.date.showing) {
    case Showing::kOnItsDays:
      return {};
    case Showing::kEveryDay:
      return texts_.outcome_every_day;
    case Showing::kLeapYearsOnly:
      return texts_.outcome_leap_years;
    case Showing::kNever:
      return Fill(texts_.outcome_never, {NeverReason(finding)});
    case Showing::kNoMore:
      return Fill(texts_.outcome_no_more, {FormatDate(finding.date.day)});
  }
  return {};
}

std::string Messages::NeverReason(const Finding& finding) const {
  const std::string year = Field(finding, 0, false);
  const std::string month = Field(finding, 1, false);
  const std::string day = Field(finding, 2, false);
  switch (finding.date.never_reason) {
    case ::NeverReason::kNoSuchMonth:
      return Fill(texts_.no_such_month, {month});
    case ::NeverReason::kNoSuchDay:
      return Fill(texts_.no_such_day, {day});
    case ::NeverReason::kNoSuchDayInMonth:
      return Fill(texts_.no_such_day_in_month, {month, day});
    case ::NeverReason::kNotLeapYear:
      return Fill(texts_.not_leap_year, {year});
  }
  return {};
}

std::string Messages::Describe(const std::string& name,
                               const RecordOutlook& outlook) const {
  // The second line of the report the next start would show.
  const std::string report = InOutErrorMessage(outlook.error) + ".";
  if (outlook.failing != RecordOutlook::Step::kRead ||
      outlook.open_error == 32) {
    const Unwritable why = WhyUnwritable(outlook);
    return Fill(texts_.record_unwritable, {name, report, why.reason, why.fix});
  }
  if (outlook.reading.error == 106) {
    return Fill(texts_.record_bad_number,
                {name, report, Number(outlook.reading.failed_number)});
  }
  return Fill(texts_.record_unreadable,
              {name, report, Number(outlook.reading.error)});
}

Messages::Unwritable Messages::WhyUnwritable(
    const RecordOutlook& outlook) const {
  const int error = outlook.failing == RecordOutlook::Step::kRead
                        ? outlook.open_error
                        : outlook.write_error;
  switch (error) {
    case 5:
      if (outlook.failing == RecordOutlook::Step::kRewrite) {
        return {texts_.record_read_only, texts_.fix_make_writable};
      }
      if (outlook.probe_error == 2) {
        return {texts_.record_read_only_folder, texts_.fix_writable_place};
      }
      return {texts_.record_not_a_file, texts_.fix_delete};
    case 19:
      return {texts_.record_read_only_disk, texts_.fix_writable_place};
    case 32:
      return {texts_.record_in_use, texts_.fix_close_program};
    case 1921:
      return {texts_.record_loop, texts_.fix_delete};
  }
  return {Fill(texts_.record_write_error, {std::to_string(error)}),
          texts_.fix_delete};
}

std::string Messages::Count(std::size_t n, const char* one,
                            const char* many) const {
  return n == 1 ? one : Fill(many, {Number(n)});
}

std::string Messages::Summary(const std::string& list, std::size_t lines,
                              std::size_t reminders,
                              std::size_t findings) const {
  return Fill(texts_.summary,
              {list, Count(lines, texts_.lines_one, texts_.lines_many),
               Count(reminders, texts_.reminders_one, texts_.reminders_many),
               Count(findings, texts_.findings_one, texts_.findings_many)});
}

std::string Messages::CannotRead(const std::string& list, int error) const {
  const char* reason = texts_.reason_other;
  switch (error) {
    case 2:
      reason = texts_.reason_no_file;
      break;
    case 3:
      reason = texts_.reason_no_folder;
      break;
    case 4:
      reason = texts_.reason_too_many_open;
      break;
    case 5:
      reason = texts_.reason_access_denied;
      break;
    case 32:
      reason = texts_.reason_in_use;
      break;
    case 206:
      reason = texts_.reason_name_too_long;
      break;
    case 1117:
      reason = texts_.reason_device_error;
      break;
    case 1921:
      reason = texts_.reason_unresolved_name;
      break;
  }
  return Fill(texts_.cannot_read, {list, reason, std::to_string(error)});
}

std::string Messages::NotAFile(const std::string& list,
                               platform::FileKind kind) const {
  if (kind != platform::FileKind::kFolder) {
    return Fill(texts_.cannot_read_not_a_file, {list, texts_.not_a_file_other});
  }
  // The slash the name was written with: Windows takes both.
  const char slash = list.find('\\') != std::string::npos &&
                             list.find('/') == std::string::npos
                         ? '\\'
                         : '/';
  const bool ends_in_slash =
      !list.empty() && (list.back() == '/' || list.back() == '\\');
  const std::string inside =
      list + (ends_in_slash ? std::string() : std::string(1, slash)) +
      "dravone.txt";
  return Fill(texts_.cannot_read_not_a_file,
              {list, Fill(texts_.not_a_file_folder, {inside})});
}

std::string Messages::ListInDocuments(const std::string& list) const {
  return Fill(texts_.list_in_documents, {list});
}

std::string Messages::NothingShown(const Date& day) const {
  return Fill(texts_.nothing_shown, {FormatDate(day)});
}

std::string Messages::UsageError(const ArgumentError& error) const {
  using Kind = ArgumentError::Kind;
  const std::string& argument = error.argument;
  std::string what;
  switch (error.kind) {
    case Kind::kUnknownOption:
      what = Fill(texts_.unknown_option, {argument});
      break;
    case Kind::kMissingValue:
      what = Fill(texts_.missing_value, {argument});
      break;
    case Kind::kNotADate:
      what = Fill(texts_.not_a_date_argument, {argument});
      break;
    case Kind::kDaysOutOfRange:
      what = Fill(texts_.days_out_of_range,
                  {argument, std::to_string(kMostPreviewDays)});
      break;
    case Kind::kLastBeforeFirst:
      what = Fill(texts_.last_before_first, {argument, error.other});
      break;
    case Kind::kFromWithoutTo:
      what = texts_.from_without_to;
      break;
    case Kind::kConflicting:
      what = texts_.conflicting;
      break;
    case Kind::kSecondList:
      what = Fill(texts_.second_list, {argument});
      break;
  }
  return Fill(texts_.usage_error, {what, texts_.usage});
}

namespace {

// Whether `tag` names `language`, a lower-case code of two letters.
bool Names(std::string_view tag, const char* language) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return tag.size() >= 2 && lower(tag[0]) == language[0] &&
         lower(tag[1]) == language[1] &&
         (tag.size() == 2 ||
          std::string_view("_-.@").find(tag[2]) != std::string_view::npos);
}

}  // namespace

const MessageTexts& TextsForLanguage(std::string_view tags) {
  // The first language of the list that the checker speaks.
  while (!tags.empty()) {
    const std::size_t colon = tags.find(':');
    const std::string_view tag = tags.substr(0, colon);
    if (Names(tag, "pt")) return PortugueseTexts();
    if (Names(tag, "en")) return EnglishTexts();
    if (colon == std::string_view::npos) break;
    tags.remove_prefix(colon + 1);
  }
  return EnglishTexts();
}
