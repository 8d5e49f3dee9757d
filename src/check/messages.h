#ifndef DRAVONE_CHECK_MESSAGES_H_
#define DRAVONE_CHECK_MESSAGES_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "check/arguments.h"
#include "check/calendar.h"
#include "check/line_findings.h"
#include "check/words.h"
#include "platform/files.h"

struct RecordOutlook;

// Portuguese for a language tag that names it ("pt", "pt_BR.UTF-8",
// "pt-PT"), English for any other; of a list by preference ("fr:pt:en"),
// the first tag that names either.
Language LanguageOf(std::string_view tags);

// The checker's lines of output in one language, without their line end.
class Messages {
 public:
  explicit Messages(Language language) : language_(language) {}

  // "LIST:LINE: " and what is wrong with the line.
  std::string Describe(const std::string& list, const Finding& finding) const;
  // The last-run record `name` that will stop the next start.
  std::string Describe(const std::string& name,
                       const RecordOutlook& outlook) const;
  std::string Summary(const std::string& list, std::size_t lines,
                      std::size_t reminders, std::size_t findings) const;
  std::string CannotRead(const std::string& list, int error) const;
  // The list names a folder, a device or a FIFO: `kind`.
  std::string NotAFile(const std::string& list, platform::FileKind kind) const;
  // Where the list is that Dravone reads at login, when there is none here.
  std::string ListInDocuments(const std::string& list) const;
  std::string NothingShown(const Date& day) const;
  std::string Usage() const { return Say(texts::kUsage); }
  std::string Help() const { return Say(texts::kHelp); }
  std::string UsageError(const ArgumentError& error) const;

 private:
  std::string Say(const Said& said) const { return said.In(language_); }

  Language language_;
};

#endif  // DRAVONE_CHECK_MESSAGES_H_
