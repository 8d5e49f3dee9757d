#ifndef DRAVONE_CHECK_MESSAGES_H_
#define DRAVONE_CHECK_MESSAGES_H_

#include <cstddef>
#include <initializer_list>
#include <string>

#include "check/arguments.h"
#include "check/calendar.h"
#include "check/line_findings.h"
#include "check/message_texts.h"
#include "platform/files.h"

struct RecordOutlook;

// "{1}", "{2}"... of `pattern` replaced by the values, in order.
std::string Fill(const char* pattern,
                 std::initializer_list<std::string> values);

// The checker's lines of output in one language, without their line end.
class Messages {
 public:
  explicit Messages(const MessageTexts& texts) : texts_(texts) {}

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
  std::string Usage() const { return texts_.usage; }
  std::string Help() const { return texts_.help; }
  std::string UsageError(const ArgumentError& error) const;

 private:
  std::string What(const Finding& finding) const;
  std::string Outcome(const Finding& finding) const;
  std::string NeverReason(const Finding& finding) const;
  // Why the start cannot open or write the record, and what to do.
  struct Unwritable {
    std::string reason;
    std::string fix;
  };
  Unwritable WhyUnwritable(const RecordOutlook& outlook) const;
  std::string Count(std::size_t n, const char* one, const char* many) const;

  const MessageTexts& texts_;
};

#endif  // DRAVONE_CHECK_MESSAGES_H_
