/*
 * Runs the whole program against a scripted platform to pin down how the record file dravone.tim
 * is read, reported and rewritten on each start. The first parameter and whether the record exists
 * decide whether the old record is shown. A run that reads the record without error then writes
 * the current moment back. A summary of platform events checks the order of clock, file and box
 * calls. Later tests cover the number rules for reading the record and how file failures end the
 * run with an error box carrying an error number.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/clock_readings.h"
#include "support/event_summary.h"
#include "support/expected_texts.h"
#include "support/scripted_platform.h"
#include "support/temp_directory.h"

namespace {

using namespace testing_support;

class LastRunTest : public ::testing::Test {
 protected:
  LastRunTest() {
    // This fixed moment is what each rewritten record must hold: 2024 3 5 14 7 9 123.
    platform_.clock.Set(At(2024, 3, 5, 14, 7, 9, 123));
    // Nothing due, so only the record's own boxes show.
    WriteBytes("dravone.txt", "2000-01-01 long ago\r\n");
  }

  TempDirectory directory_;
  ScriptedPlatform platform_;
};

TEST_F(LastRunTest, FirstParameterDecidesTheReportForBothStatesOfTheRecord) {
  struct Case {
    const char* parameter;
    bool record_exists;
    std::string summary;
    int exit_code;
    std::string record_after;
  };
  // A start without a record writes only the date, as three numbers. A start that found a record
  // writes all seven fields of the clock.
  const std::string seven = "2024 3 5 14 7 9 123\r\n";
  const std::string three = "2024 3 5\r\n";
  const std::string files =
      "open:dravone.tim close:dravone.tim open:dravone.txt close:dravone.txt";
  const std::string reread =
      "open:dravone.tim close:dravone.tim open:dravone.tim close:dravone.tim";
  // Without a record, the summary's open and close of dravone.tim are the rewrite alone. With a
  // record, the read comes first, and an empty parameter adds a beep and the report box between
  // its open and close. With "?" the list is opened and the usage box shown, the list is never
  // closed and the run exits with 1, yet the record is still rewritten.
  const Case cases[] = {
      {"", false, "clock " + files, 0, three},
      {"n", false, "clock " + files, 0, three},
      {"?", false,
       "clock open:dravone.tim close:dravone.tim open:dravone.txt box", 1,
       three},
      {"", true,
       "clock open:dravone.tim b100 box close:dravone.tim open:dravone.tim "
       "close:dravone.tim open:dravone.txt close:dravone.txt",
       0, seven},
      {"n", true, "clock " + reread + " open:dravone.txt close:dravone.txt", 0,
       seven},
      {"?", true, "clock " + reread + " open:dravone.txt box", 1, seven},
  };
  for (const Case& c : cases) {
    // Each case gets its own TempDirectory and ScriptedPlatform rather than the fixture's, since
    // each case writes the record it needs.
    TempDirectory directory;
    WriteBytes("dravone.txt", "2000-01-01 long ago\r\n");
    if (c.record_exists) WriteBytes("dravone.tim", "2023 12 31 23 59 58 7\r\n");
    ScriptedPlatform platform;
    platform.clock.Set(At(2024, 3, 5, 14, 7, 9, 123));
    platform.process.SetFirstArgument(c.parameter);
    const RunResult run = RunWholeProgram(platform);
    const std::string label =
        std::string("'") + c.parameter + "' " + (c.record_exists ? "+" : "-");
    EXPECT_EQ(Summarize(run.events), c.summary) << label;
    EXPECT_EQ(run.exit_code, c.exit_code) << label;
    EXPECT_EQ(ReadBytes("dravone.tim"), c.record_after) << label;
    // The report text is checked only where it is shown, which is an empty parameter with a record
    // present.
    if (c.record_exists && c.parameter[0] == '\0') {
      EXPECT_EQ(BoxTexts(run.events), std::vector<std::string>{LastRunText(
                                          "2023-12-31- \xE0s 23:59:58:7")});
    }
  }
}

TEST_F(LastRunTest, ReadsTheRecordByTheNumberRules) {
  struct Case {
    std::string record;
    std::string shown;
  };
  // Missing numbers count as 0, any run of blanks, tabs or line ends separates numbers, and
  // numbers past the seventh are ignored. Values wrap to 16 bits: 65537 gives 1, -1 gives 65535
  // and 65536 gives 0. "$1F" reads as hex 31.
  const Case cases[] = {
      {"", "0-0-0- \xE0s 0:0:0:0"},
      {"2024 3 5\r\n", "2024-3-5- \xE0s 0:0:0:0"},
      {"2024\r\n3\t5\r\n\r\n  9   5 3\t7", "2024-3-5- \xE0s 9:5:3:7"},
      {"1 2 3 4 5 6 7 8 9\r\nmore lines\r\nx y z\r\n", "1-2-3- \xE0s 4:5:6:7"},
      {"+7 007 $1F 65537 -1 65536 0", "7-7-31- \xE0s 1:65535:0:0"},
  };
  for (const Case& c : cases) {
    TempDirectory directory;
    WriteBytes("dravone.txt", "");
    WriteBytes("dravone.tim", c.record);
    ScriptedPlatform platform;
    platform.clock.Set(At(2024, 3, 5, 14, 7, 9, 123));
    const RunResult run = RunWholeProgram(platform);
    EXPECT_EQ(run.exit_code, 0) << c.record;
    EXPECT_EQ(BoxTexts(run.events),
              std::vector<std::string>{LastRunText(c.shown)})
        << c.record;
    // Whatever the old record held, the new one carries all seven fields of the clock.
    EXPECT_EQ(ReadBytes("dravone.tim"), "2024 3 5 14 7 9 123\r\n") << c.record;
  }
}

TEST_F(LastRunTest, LettersAmongTheNumbersEndTheRunAndLeaveTheRecord) {
  // The x in the fifth number fails the conversion. The run stops with the error box before the
  // record is closed or rewritten, so the file keeps its bytes.
  const std::string record = "2024 3 5 14 x7 9 123\r\n";
  WriteBytes("dravone.tim", record);
  WriteBytes("dravone.txt", "0000-00-00 every day\r\n");
  const RunResult run = RunWholeProgram(platform_);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(Summarize(run.events), "clock open:dravone.tim error");
  EXPECT_NE(run.events.back().text.find("\nInvalid numeric input."),
            std::string::npos);
  EXPECT_EQ(ReadBytes("dravone.tim"), record);
}

TEST_F(LastRunTest, FileFailuresEndTheRunWithTheirNumber) {
  struct Case {
    const char* name;
    bool record_exists;
    FileCall call;
    int nth;
    int error;
    std::string message;
  };
  // The reported number is not always the failed call's error. A failed open for reading leaves
  // the later reads to report 104, and an unchecked create on a first start leaves the writes to
  // report 103. The failed close is the second one, which closes the rewritten record after the
  // read's close has succeeded.
  const Case cases[] = {
      {"held open by another program", true, FileCall::kOpenForReading, 1, 32,
       "I/O error 104."},
      {"read-only record", true, FileCall::kCreateForWriting, 1, 5,
       "File access denied."},
      {"cannot be created", false, FileCall::kCreateForWriting, 1, 5,
       "I/O error 103."},
      {"disk full on write", true, FileCall::kWrite, 1, 112, "I/O error 112."},
      {"disk full on first start", false, FileCall::kWrite, 1, 112,
       "I/O error 112."},
      {"failed close", true, FileCall::kClose, 2, 1117, "I/O error 1117."},
      {"failed read", true, FileCall::kRead, 1, 1117, "I/O error 1117."},
  };
  for (const Case& c : cases) {
    TempDirectory directory;
    WriteBytes("dravone.txt", "0000-00-00 every day\r\n");
    if (c.record_exists) WriteBytes("dravone.tim", "2023 1 2 3 4 5 6\r\n");
    ScriptedPlatform platform;
    // The parameter "n" keeps the report box out, so any box text would have to be an alert.
    platform.process.SetFirstArgument("n");
    platform.files.FailFileCall(c.call, c.nth, c.error);
    const RunResult run = RunWholeProgram(platform);
    EXPECT_EQ(run.exit_code, 1) << c.name;
    ASSERT_FALSE(run.events.empty()) << c.name;
    EXPECT_EQ(run.events.back().kind, Event::Kind::kErrorBox) << c.name;
    const std::string& text = run.events.back().text;
    EXPECT_EQ(text.substr(text.find('\n') + 1), c.message) << c.name;
    // No alert is shown, since each failure ends the run before the list is read.
    EXPECT_TRUE(BoxTexts(run.events).empty()) << c.name;
  }
}

TEST_F(LastRunTest, ADirectoryNamedLikeTheRecordCountsAsAbsent) {
  // The probe finds no file of that name, so no read happens. The rewrite then fails, and the run
  // ends with 103 before the list is touched.
  std::filesystem::create_directory("dravone.tim");
  const RunResult run = RunWholeProgram(platform_);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(Summarize(run.events), "clock error");
  const std::string& text = run.events.back().text;
  EXPECT_EQ(text.substr(text.find('\n') + 1), "I/O error 103.");
}

}  // namespace
