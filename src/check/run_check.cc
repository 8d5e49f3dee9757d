#include "check/run_check.h"

#include <variant>

#include "check/arguments.h"
#include "check/check_context.h"
#include "check/list_check.h"
#include "check/preview.h"

const char kDravoneVersion[] = DRAVONE_VERSION;

namespace {

Date Today(platform::Clock& clock) {
  const platform::ClockReading now = clock.ReadClock();
  return Date{now.year, now.month, now.day};
}

// No list where the checker was started: the one in Documents, where
// Windows starts Dravone at login, when there is one there.
std::string DocumentsList(const std::string& list, const CheckPlatform& os) {
  if (list != kListName ||
      os.files.KindOf(list) != platform::FileKind::kNothing) {
    return "";
  }
  const std::string folder = os.folders.Documents();
  if (folder.empty()) return "";
  const char separator = folder.find('\\') != std::string::npos ? '\\' : '/';
  const std::string there = folder + separator + kListName;
  return os.files.KindOf(there) == platform::FileKind::kFile ? there : "";
}

// The last of `count` days from `first` on that the local calendar has:
// the days the program can start on. Time zones skip a day at a time, and
// seldom; should the calendar seem to lack many, it is taken to have them.
Date LastOfDays(platform::Clock& clock, const Date& first, int count) {
  Date day = first;
  int skipped = 0;
  for (int i = 1; i < count;) {
    day = NextDay(day);
    if (skipped < count && !clock.DayExists(day.year, day.month, day.day)) {
      ++skipped;
    } else {
      ++i;
    }
  }
  return day;
}

}  // namespace

int RunCheck(const std::vector<std::string>& arguments,
             const CheckPlatform& os) {
  const Messages messages(LanguageOf(os.language.MessagesLanguage()));
  const auto parsed = ParseArguments(arguments);
  if (const auto* error = std::get_if<ArgumentError>(&parsed)) {
    os.err.Write(messages.UsageError(*error) + "\n");
    return kCannotCheck;
  }
  const CheckRequest& request = std::get<CheckRequest>(parsed);
  const CheckContext context{os.files, os.clock, os.out,
                             os.err,   messages, Today(os.clock)};
  int result = kNothingToReport;
  switch (request.mode) {
    case CheckRequest::Mode::kHelp:
      os.out.Write(messages.Usage() + "\n" + messages.Help());
      return kNothingToReport;
    case CheckRequest::Mode::kVersion:
      os.out.Write(std::string("dravone-check ") + kDravoneVersion + "\n");
      return kNothingToReport;
    case CheckRequest::Mode::kPreview:
      result = PrintPreview(context, request.list, request.first, request.last);
      break;
    case CheckRequest::Mode::kPreviewFromToday:
      result = PrintPreview(context, request.list, context.today,
                            LastOfDays(os.clock, context.today, request.days));
      break;
    case CheckRequest::Mode::kCheck:
      result = CheckList(context, request.list);
      break;
  }
  if (result == kCannotCheck) {
    const std::string elsewhere = DocumentsList(request.list, os);
    if (!elsewhere.empty()) {
      os.err.Write(messages.ListInDocuments(elsewhere) + "\n");
    }
  }
  return result;
}
