/*
 * Runs the whole program on a ScriptedPlatform whose files live in a fresh temporary directory,
 * then checks the exit code, the one-line summary of platform events, the box texts and the bytes
 * left in the files. Each test writes the reminder list dravone.txt and sometimes dravone.tim,
 * scripts the process or clock, and calls RunWholeProgram once.
 */
#include <gtest/gtest.h>

#include <regex>

#include "support/clock_readings.h"
#include "support/event_summary.h"
#include "support/scripted_platform.h"
#include "support/temp_directory.h"

namespace {

using namespace testing_support;

class RunSequenceTest : public ::testing::Test {
 protected:
  TempDirectory directory_;
  ScriptedPlatform platform_;
};

TEST_F(RunSequenceTest, AStartWithNothingDueShowsNothingAndEndsWithZero) {
  // The scripted clock's default reading is 17/05/2024, so this line is not due, and with no
  // dravone.tim there is no last-run box; dravone.tim is still opened and closed once.
  WriteBytes("dravone.txt", "2000-01-01 long ago\r\n");
  const RunResult run = RunWholeProgram(platform_);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Summarize(run.events),
            "clock open:dravone.tim close:dravone.tim open:dravone.txt "
            "close:dravone.txt");
}

TEST_F(RunSequenceTest, AnAlteredExecutableIsToldAndTouchesNoFile) {
  WriteBytes("dravone.txt", "0000-00-00 every day\r\n");
  // Only the box follows: no clock read, no file opened, and dravone.tim is never written, even
  // though the list has a line due every day.
  platform_.process.SetExecutableIntact(false);
  platform_.process.SetExecutableFileName("DRAVONE.EXE");
  const RunResult run = RunWholeProgram(platform_);
  EXPECT_EQ(run.exit_code, 1);
  ASSERT_EQ(Summarize(run.events), "box");
  EXPECT_EQ(run.events[0].caption, "Dravone");
  EXPECT_EQ(run.events[0].text,
            " *** Software Quarnel ***\r O programa foi alterado.");
  EXPECT_EQ(ReadBytes("dravone.tim"), "<missing>");
}

TEST_F(RunSequenceTest, TheStartTimeComesFromOneReadingOfTheClock) {
  WriteBytes("dravone.tim", "2024 5 16\r\n");
  WriteBytes("dravone.txt", "2024-05-17 on the 17th\r\n");
  platform_.process.SetFirstArgument("n");
  // The first reading, one millisecond before midnight, becomes the saved start time; the second,
  // read later for the alert, falls on the next day.
  platform_.clock.Queue(
      {At(2024, 5, 17, 23, 59, 59, 999), At(2024, 5, 18, 0, 0, 0, 4)});
  const RunResult run = RunWholeProgram(platform_);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadBytes("dravone.tim"), "2024 5 17 23 59 59 999\r\n");
  // The alert still matches the start's date but shows its own moment.
  const auto texts = BoxTexts(run.events);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("\r18/05/2024\r"), std::string::npos);
}

TEST_F(RunSequenceTest, AFailedCheckEndsTheRunWithTheErrorReport) {
  WriteBytes("dravone.tim", "2024 5 x\r\n");
  WriteBytes("dravone.txt", "0000-00-00 every day\r\n");
  const RunResult run = RunWholeProgram(platform_);
  EXPECT_EQ(run.exit_code, 1);
  // The bad number stops the run while dravone.tim is open, so it is never rewritten and
  // dravone.txt is never opened.
  EXPECT_EQ(Summarize(run.events), "clock open:dravone.tim error");
  const Event& report = run.events.back();
  EXPECT_EQ(report.caption, "Application Error");
  EXPECT_TRUE(std::regex_match(
      report.text,
      std::regex("Exception EInOutError in module dravone\\.exe at "
                 "[0-9A-F]{8,16}\\.\nInvalid numeric input\\.")))
      << report.text;
  EXPECT_EQ(ReadBytes("dravone.tim"), "2024 5 x\r\n");
}

TEST_F(RunSequenceTest, FilesAreOpenedOneAtATimeInTheOrderOfTheStages) {
  WriteBytes("dravone.tim", "2024 5 16 8 0 0 0\r\n");
  WriteBytes("dravone.txt", "0000-00-00 every day\r\n");
  const RunResult run = RunWholeProgram(platform_);
  EXPECT_EQ(run.exit_code, 0);
  // Beeps come in groups, b100 before each box and b300 before the alert's clock read, and each
  // close comes before the next open.
  EXPECT_EQ(Summarize(run.events),
            "clock open:dravone.tim b100 box close:dravone.tim "
            "open:dravone.tim close:dravone.tim open:dravone.txt b300 clock "
            "b100 box close:dravone.txt");
}

}  // namespace
