/*
 * Checks the message for each I/O error number, the two-line report built from class, module,
 * address and message, and that ShowErrorReport puts that report in a single error box.
 */
#include "textio/error_report.h"

#include <gtest/gtest.h>

#include "support/scripted_platform.h"
#include "textio/exceptions.h"

namespace {

TEST(ErrorReportTest, EachErrorNumberHasItsMessage) {
  // Numbers without a message of their own fall back to "I/O error" followed by the number.
  const std::pair<int, const char*> cases[] = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {106, "Invalid numeric input"},
      {103, "I/O error 103"},
      {112, "I/O error 112"},
      {10022, "I/O error 10022"},
  };
  for (const auto& [number, message] : cases) {
    EXPECT_EQ(InOutErrorMessage(number), message);
  }
}

TEST(ErrorReportTest, ComposesTwoLinesJoinedByALineFeed) {
  const void* address = reinterpret_cast<const void*>(0x4A3F10);
  // The address prints as eight upper-case hex digits, and a period is added to the message unless
  // it already ends in one or is empty.
  EXPECT_EQ(ComposeErrorReport("EInOutError", "dravone.exe", address,
                               "Invalid numeric input"),
            "Exception EInOutError in module dravone.exe at 004A3F10.\n"
            "Invalid numeric input.");
  EXPECT_EQ(ComposeErrorReport("Exception", "dravone", address, "Done."),
            "Exception Exception in module dravone at 004A3F10.\nDone.");
  EXPECT_EQ(ComposeErrorReport("Exception", "dravone", address, ""),
            "Exception Exception in module dravone at 004A3F10.\n");
}

TEST(ErrorReportTest, ShowsTheReportInTheSystemsErrorBox) {
  testing_support::EventLog log;
  testing_support::ScriptedBoxes boxes(log);
  // ScriptedBoxes logs the box as an event instead of showing it, so the log must hold exactly
  // this one box.
  ShowErrorReport(boxes, "dravone.exe", "EInOutError",
                  reinterpret_cast<const void*>(0x10), "I/O error 103");
  ASSERT_EQ(log.size(), 1u);
  const auto& box = log[0];
  EXPECT_EQ(box.kind, testing_support::Event::Kind::kErrorBox);
  EXPECT_EQ(box.caption, "Application Error");
  EXPECT_EQ(box.text,
            "Exception EInOutError in module dravone.exe at 00000010.\n"
            "I/O error 103.");
}

}  // namespace
