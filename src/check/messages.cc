/*
 * Builds the checker's sentences for findings, the last-run record's outlook, the summary,
 * unreadable lists and argument errors. Each one is made by choosing a Words text and its values
 * and passing them to Say. Switches map error numbers to a reason and, for the record, a fix; any
 * other number gets a general text that carries the number. LanguageOf picks the language from a
 * list of tags split by colons.
 */
#include "check/messages.h"

#include "lastrun/record_reading.h"
#include "textio/exceptions.h"

namespace {

std::string Number(std::size_t n) { return std::to_string(n); }

// "1 line read", "12 lines read".
Said Count(std::size_t n, const Words& one, const Words& many) {
  // The singular text takes no value and the plural gets the number, so 1 uses the singular and 0
  // or 12 use the plural.
  return n == 1 ? Said(one) : Said(many, {Number(n)});
}

// Why the start cannot open or write the record, and what to do.
struct Unwritable {
  Said reason;
  const Words& fix;
};

Unwritable WhyUnwritable(const RecordOutlook& outlook) {
  using namespace texts;
  // When the failing step is the read, opening failed, so the open error decides; for any other
  // step the write error decides.
  const int error = outlook.failing == RecordOutlook::Step::kRead
                        ? outlook.open_error
                        : outlook.write_error;
  using platform::WriteBar;
  switch (error) {
    case 3:
      if (outlook.bar == WriteBar::kLinkTarget) {
        return {kRecordLinkNoFolder, kFixRelink};
      }
      break;
    case 5:
      // For error 5 a bar on writing decides first. With no bar, a failing rewrite gives the
      // read-only reason, a probe error of 2 gives the read-only folder, and anything else gives
      // the not-a-file reason.
      switch (outlook.bar) {
        case WriteBar::kLinkTarget:
          return {kRecordLinkReadOnlyFolder, kFixRelink};
        case WriteBar::kSharedFolder:
          return {kRecordSharedFolder, kFixAskOwner};
        case WriteBar::kLocked:
          return {kRecordLocked, kFixUnlock};
        case WriteBar::kNone:
          break;
      }
      if (outlook.failing == RecordOutlook::Step::kRewrite) {
        return {kRecordReadOnly, kFixMakeWritable};
      }
      if (outlook.probe_error == 2) {
        return {kRecordReadOnlyFolder, kFixWritablePlace};
      }
      return {kRecordNotAFile, kFixDelete};
    case 19:
      return {kRecordReadOnlyDisk, kFixWritablePlace};
    case 32:
      return {kRecordInUse, kFixCloseProgram};
    case 112:
      return {kRecordNoRoom, kFixFreeSpace};
    case 1921:
      return {kRecordLoop, kFixDelete};
  }
  // Numbers with no case, and 3 without a link target, get the write-error text with the number
  // itself and deletion as the fix.
  return {Said(kRecordWriteError, {std::to_string(error)}), kFixDelete};
}

}  // namespace

std::string Messages::Describe(const std::string& list,
                               const Finding& finding) const {
  // "FILE:LINE:COLUMN: ", as compilers write it, for editors to jump to.
  const std::string column =
      finding.column != 0 ? Number(finding.column) + ":" : "";
  return list + ":" + Number(finding.line) + ":" + column + " " +
         Say({*finding.kind, finding.values});
}

std::string Messages::Describe(const std::string& name,
                               const RecordOutlook& outlook) const {
  // The second line of the report the next start would show.
  const std::string report = InOutErrorMessage(outlook.error) + ".";
  // Every failing step except the read uses the unwritable text. So does a read whose open error
  // is 32, which WhyUnwritable reports as the record in use. Other failed reads are described by
  // how the reading went.
  if (outlook.failing != RecordOutlook::Step::kRead ||
      outlook.open_error == 32) {
    const Unwritable why = WhyUnwritable(outlook);
    return Say({texts::kRecordUnwritable, {name, report, why.reason, why.fix}});
  }
  // Reading error 106 names which number failed; any other reading error is shown as its number.
  if (outlook.reading.error == 106) {
    return Say({texts::kRecordBadNumber,
                {name, report, Number(outlook.reading.failed_number)}});
  }
  return Say({texts::kRecordUnreadable,
              {name, report, std::to_string(outlook.reading.error)}});
}

std::string Messages::Summary(const std::string& list, std::size_t lines,
                              std::size_t reminders,
                              std::size_t findings) const {
  using namespace texts;
  // Each count chooses singular or plural on its own, so one line, no reminders and two findings
  // mix both forms in one sentence.
  return Say({kSummary,
              {list, Count(lines, kLinesOne, kLinesMany),
               Count(reminders, kRemindersOne, kRemindersMany),
               Count(findings, kFindingsOne, kFindingsMany)}});
}

std::string Messages::CannotRead(const std::string& list, int error) const {
  using namespace texts;
  const Words* reason = &kReasonOther;
  switch (error) {
    case 2:
      reason = &kReasonNoFile;
      break;
    case 3:
      reason = &kReasonNoFolder;
      break;
    case 4:
      reason = &kReasonTooManyOpen;
      break;
    case 5:
      reason = &kReasonAccessDenied;
      break;
    case 32:
      reason = &kReasonInUse;
      break;
    case 206:
      reason = &kReasonNameTooLong;
      break;
    case 1117:
      reason = &kReasonDeviceError;
      break;
    case 1921:
      reason = &kReasonUnresolvedName;
      break;
  }
  return Say({kCannotRead, {list, *reason, std::to_string(error)}});
}

std::string Messages::NotAFile(const std::string& list,
                               platform::FileKind kind) const {
  using namespace texts;
  if (kind != platform::FileKind::kFolder) {
    return Say({kCannotReadNotAFile, {list, kNotAFileOther}});
  }
  // The slash the name was written with: Windows takes both.
  const char slash = list.find('\\') != std::string::npos &&
                             list.find('/') == std::string::npos
                         ? '\\'
                         : '/';
  // The suggested list is dravone.txt inside the folder: "C:\Lists" gives "C:\Lists\dravone.txt",
  // "a/b/" gives "a/b/dravone.txt", and a name with both slashes is joined with "/".
  const bool ends_in_slash =
      !list.empty() && (list.back() == '/' || list.back() == '\\');
  const std::string inside =
      list + (ends_in_slash ? std::string() : std::string(1, slash)) +
      "dravone.txt";
  return Say({kCannotReadNotAFile, {list, Said(kNotAFileFolder, {inside})}});
}

std::string Messages::ListInDocuments(const std::string& list) const {
  return Say({texts::kListInDocuments, {list}});
}

std::string Messages::NothingShown(const Date& day) const {
  return Say({texts::kNothingShown, {FormatDate(day)}});
}

std::string Messages::UsageError(const ArgumentError& error) const {
  using namespace texts;
  using Kind = ArgumentError::Kind;
  const std::string& argument = error.argument;
  Said what = "";
  switch (error.kind) {
    case Kind::kUnknownOption:
      what = Said(kUnknownOption, {argument});
      break;
    case Kind::kMissingValue:
      what = Said(kMissingValue, {argument});
      break;
    case Kind::kNotADate:
      what = Said(kNotADateArgument, {argument});
      break;
    case Kind::kDaysOutOfRange:
      what =
          Said(kDaysOutOfRange, {argument, std::to_string(kMostPreviewDays)});
      break;
    case Kind::kLastBeforeFirst:
      what = Said(kLastBeforeFirst, {argument, error.other});
      break;
    case Kind::kFromWithoutTo:
      what = Said(kFromWithoutTo);
      break;
    case Kind::kConflicting:
      what = Said(kConflicting);
      break;
    case Kind::kSecondList:
      what = Said(kSecondList, {argument});
      break;
  }
  return Say({kUsageError, {what, kUsage}});
}

namespace {

// Whether `tag` names `language`, a lower-case code of two letters.
bool Names(std::string_view tag, const char* language) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  // The first two letters match without regard to case, and the tag ends there or goes on with _,
  // -, . or @. So "pt_BR.UTF-8" and "PT" name pt, while "ptx" and "p" do not.
  return tag.size() >= 2 && lower(tag[0]) == language[0] &&
         lower(tag[1]) == language[1] &&
         (tag.size() == 2 ||
          std::string_view("_-.@").find(tag[2]) != std::string_view::npos);
}

}  // namespace

Language LanguageOf(std::string_view tags) {
  // The first language of the list that the checker speaks.
  while (!tags.empty()) {
    // Tags are tried in order between colons: "fr:pt:en" gives Portuguese, while "fr:de" names
    // neither, ends the loop and gives English.
    const std::size_t colon = tags.find(':');
    const std::string_view tag = tags.substr(0, colon);
    if (Names(tag, "pt")) return Language::kPortuguese;
    if (Names(tag, "en")) return Language::kEnglish;
    if (colon == std::string_view::npos) break;
    tags.remove_prefix(colon + 1);
  }
  return Language::kEnglish;
}
