/*
 * Runs the whole program on reminder lists and checks which alerts appear, in what order and with
 * which texts. The fixture passes "n" and a fixed clock, and Run writes the list and starts the
 * program. The tests vary the list's line ends, line lengths and block layout, queue clock
 * readings to move the moment of each alert, fail file calls, and rewrite the list while an alert
 * is up. Matching uses the date read at the start, while each alert shows the moment read just
 * before its box.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/clock_readings.h"
#include "support/event_summary.h"
#include "support/expected_texts.h"
#include "support/scripted_platform.h"
#include "support/temp_directory.h"
#include "textio/text_file.h"

namespace {

using namespace testing_support;

class RemindersRunTest : public ::testing::Test {
 protected:
  RemindersRunTest() {
    // Not empty, so no last-run report comes before the alerts.
    platform_.process.SetFirstArgument("n");
    platform_.clock.Set(At(2024, 5, 17, 10, 30, 0));
  }

  // Run writes into the fixture's directory and uses the fixture's platform, so a test sets queued
  // clock readings or failures on platform_ before calling Run.
  RunResult Run(const std::string& list) {
    WriteBytes("dravone.txt", list);
    return RunWholeProgram(platform_);
  }

  TempDirectory directory_;
  ScriptedPlatform platform_;
};

TEST_F(RemindersRunTest, AlertsEveryMatchingLineInFileOrder) {
  // On 2024-05-17 the every-day line, both copies of 0000-05-17 and the exact date are due. The
  // next day and 0000-12-25 are not. Duplicates each get their own box, in file order.
  const RunResult run =
      Run("0000-00-00 Todos os dias\r\n"
          "2024-05-18 amanh\xE3\r\n"
          "0000-05-17 Anos da Ana\r\n"
          "2024-05-17 Reuni\xE3o & caf\xE9\r\n"
          "0000-05-17 Anos da Ana\r\n"
          "0000-12-25 Natal\r\n");
  EXPECT_EQ(run.exit_code, 0);
  const std::string moment = "17/05/2024 10:30:00";
  EXPECT_EQ(BoxTexts(run.events),
            (std::vector<std::string>{AlertText("Todos os dias", moment),
                                      AlertText("Anos da Ana", moment),
                                      AlertText("Reuni\xE3o & caf\xE9", moment),
                                      AlertText("Anos da Ana", moment)}));
  for (const Event& event : run.events) {
    if (event.kind == Event::Kind::kMessageBox) {
      // Every message box carries the same caption.
      EXPECT_EQ(event.caption, "dravone");
    }
  }
}

TEST_F(RemindersRunTest, EachAlertBeeps400TimesAndShowsTheMomentOfTheAlert) {
  // The first reading gives the start's date, and each alert then reads the clock once more. The
  // second alert falls at 00:00:00.500 and shows as the date alone.
  platform_.clock.Queue({At(2024, 5, 17, 23, 59, 58),
                         At(2024, 5, 17, 23, 59, 59),
                         At(2024, 5, 18, 0, 0, 0, 500)});
  const RunResult run = Run("0000-00-17 one\r\n0000-00-17 two\r\n");
  // Each alert's beeps come in two groups, 300 before its clock reading and 100 after, 400 in all.
  // The list is closed only after the last box.
  EXPECT_EQ(Summarize(run.events),
            "clock open:dravone.tim close:dravone.tim open:dravone.txt "
            "b300 clock b100 box b300 clock b100 box close:dravone.txt");
  EXPECT_EQ(BoxTexts(run.events),
            (std::vector<std::string>{AlertText("one", "17/05/2024 23:59:59"),
                                      AlertText("two", "18/05/2024")}));
}

TEST_F(RemindersRunTest, ReadsEveryKindOfListLineByLine) {
  const std::string moment = "17/05/2024 10:30:00";
  struct Case {
    const char* name;
    std::string list;
    std::vector<std::string> alerts;
  };
  const std::string long_text(100000, 'x');
  // Lines shorter than 8 characters never match, so the empty lines and "2024-05" give nothing,
  // while "0000-00-0" matches with empty text. Byte 26 ends the list after b, NUL bytes stay in
  // the text, and a leading mark is skipped.
  const Case cases[] = {
      {"empty", "", {}},
      {"no line end", "0000-00-00 a", {"a"}},
      {"CR LF", "0000-00-00 a\r\n0000-00-00 b\r\n", {"a", "b"}},
      {"lone CR", "0000-00-00 a\r0000-00-00 b\r", {"a", "b"}},
      {"lone LF", "0000-00-00 a\n2000-01-01 b\n0000-00-00 c\n", {"a", "c"}},
      {"byte 26",
       "0000-00-00 a\r\n0000-00-00 b\x1A\r\n0000-00-00 c\r\n",
       {"a", "b"}},
      {"long line", "0000-00-00 " + long_text + "\r\n", {long_text}},
      {"NUL bytes",
       std::string("0000-00-00 a\0b\r\n", 16),
       {std::string("a\0b", 3)}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "2024-05-17 first\r\n",
       {"first"}},
      {"empty and short lines", "\r\n\r\n2024-05\r\n0000-00-0\r\n", {""}},
      {"lines of 10 and 11", "2024-05-17\r\n2024-05-17 \r\n", {"", ""}},
      {"shifted fields", "2024-5-17 x\r\n2024-05-17Texto\r\n", {"exto"}},
  };
  for (const Case& c : cases) {
    TempDirectory directory;
    ScriptedPlatform platform;
    platform.process.SetFirstArgument("n");
    platform.clock.Set(At(2024, 5, 17, 10, 30, 0));
    WriteBytes("dravone.txt", c.list);
    const RunResult run = RunWholeProgram(platform);
    EXPECT_EQ(run.exit_code, 0) << c.name;
    std::vector<std::string> expected;
    for (const std::string& text : c.alerts) {
      expected.push_back(AlertText(text, moment));
    }
    EXPECT_EQ(BoxTexts(run.events), expected) << c.name;
  }
}

TEST_F(RemindersRunTest, ShowsTheUsageMessageWhenTheListCannotBeOpened) {
  // Each such run must end with exit code 1, the usage text as its only box and no beep.
  const auto expect_usage = [](ScriptedPlatform& platform, const char* why) {
    platform.process.SetFirstArgument("n");
    const RunResult run = RunWholeProgram(platform);
    EXPECT_EQ(run.exit_code, 1) << why;
    EXPECT_EQ(BoxTexts(run.events), std::vector<std::string>{UsageText()})
        << why;
    for (const Event& event : run.events) {
      EXPECT_NE(event.kind, Event::Kind::kBeep) << why;
    }
  };
  ScriptedPlatform missing;
  expect_usage(missing, "missing");
  // The record was rewritten before, so the next start reports this one.
  EXPECT_NE(ReadBytes("dravone.tim"), "<missing>");

  // A directory with the list's name cannot be read as a list and also gets the usage message. It
  // is removed before the next case writes the file.
  std::filesystem::create_directory("dravone.txt");
  ScriptedPlatform directory;
  expect_usage(directory, "a directory");
  std::filesystem::remove("dravone.txt");

  WriteBytes("dravone.txt", "0000-00-00 a\r\n");
  ScriptedPlatform denied;
  // The record's open comes first.
  denied.files.FailFileCall(FileCall::kOpenForReading, 2, 5);
  expect_usage(denied, "access denied");
}

TEST_F(RemindersRunTest, OnlyTheExactParameterQuestionMarkAsksForUsage) {
  WriteBytes("dravone.txt", "0000-00-00 a\r\n");
  platform_.process.SetFirstArgument("?");
  const RunResult asked = RunWholeProgram(platform_);
  EXPECT_EQ(asked.exit_code, 1);
  EXPECT_EQ(BoxTexts(asked.events), std::vector<std::string>{UsageText()});

  // Any other parameter, even one holding a question mark, runs normally. The record exists from
  // the run above and no report is shown, so the one box is the every-day alert.
  for (const char* parameter : {"??", "/?", "n", "x"}) {
    ScriptedPlatform platform;
    platform.process.SetFirstArgument(parameter);
    const RunResult run = RunWholeProgram(platform);
    EXPECT_EQ(run.exit_code, 0) << parameter;
    EXPECT_EQ(BoxTexts(run.events).size(), 1u) << parameter;
  }
}

TEST_F(RemindersRunTest, AReadErrorKeepsTheAlertsShownAndEndsWithTheReport) {
  // The second line runs past the first block, so the second read fails
  // after the first alert.
  std::string list = "0000-00-00 first\r\n";
  // The kTextReadBlockSize bytes of # after the first line push the second line's end past the
  // first block.
  list += std::string(kTextReadBlockSize, '#');
  platform_.files.FailFileCall(FileCall::kRead, 2, 1117);
  const RunResult run = Run(list + "\r\n0000-00-00 never\r\n");
  EXPECT_EQ(run.exit_code, 1);
  // Only the first alert was shown, and the error box comes last.
  EXPECT_EQ(BoxTexts(run.events).size(), 1u);
  ASSERT_EQ(run.events.back().kind, Event::Kind::kErrorBox);
  EXPECT_NE(run.events.back().text.find("\nI/O error 1117."),
            std::string::npos);
}

TEST_F(RemindersRunTest, MatchesTheStartDateEvenWhenTheDayChangesMeanwhile) {
  // The start and the first alert read 17 May and the second alert reads 18 May. Yet the third
  // line, dated the 18th, stays out, since matching keeps the start date.
  platform_.clock.Queue({At(2024, 5, 17, 23, 59, 59),
                         At(2024, 5, 17, 23, 59, 59),
                         At(2024, 5, 18, 0, 5, 0)});
  const RunResult run =
      Run("2024-05-17 first\r\n2024-05-17 second\r\n2024-05-18 third\r\n");
  EXPECT_EQ(
      BoxTexts(run.events),
      (std::vector<std::string>{AlertText("first", "17/05/2024 23:59:59"),
                                AlertText("second", "18/05/2024 00:05:00")}));
}

// A list of several blocks, most lines passed over where they lie: due
// lines across the end of a block, a due line longer than a block, and a
// last line without line end.
TEST_F(RemindersRunTest, ALongListShowsItsDueLinesWhereverTheyLie) {
  const std::string long_text(100000, 'L');
  const struct {
    std::size_t near;
    std::string text;
  } due[] = {{kTextReadBlockSize, "across a block"},
             {2 * kTextReadBlockSize, "across the next block"},
             {3 * kTextReadBlockSize, long_text},
             {6 * kTextReadBlockSize, "last"}};
  std::string list;
  std::vector<std::string> expected;
  for (const auto& line : due) {
    while (list.size() < line.near - 20) list += "2023-05-17 last year\r\n";
    // Only the last line is left without a line end.
    list += "0000-05-17 " + line.text + (line.text == "last" ? "" : "\r\n");
    expected.push_back(AlertText(line.text, "17/05/2024 10:30:00"));
  }
  const RunResult run = Run(list);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(BoxTexts(run.events) == expected);
}

// The user saves the list in place while the first alert is up (as nano
// does): the rest is read from the file as it then stands. The due lines
// come, at most one line at the seam shows bytes of both texts, and no box
// shows a byte the file never held.
TEST_F(RemindersRunTest, AListSavedInPlaceWhileAnAlertIsUpReadsOnAsItStands) {
  const std::string first = "0000-00-00 FIRST\r\n";
  const std::string last = "0000-00-00 LAST\r\n";
  for (const std::size_t size : {100000u, 400000u}) {
    std::string middle;
    for (int i = 0; middle.size() + first.size() + last.size() < size; ++i) {
      middle += "2023-05-17 not due, line " + std::to_string(i) + "\r\n";
    }
    const std::string list = first + middle + last;
    const struct {
      const char* edit;
      std::string saved;
      bool last_kept;
    } cases[] = {
        {"first line deleted", middle + last, true},
        {"line added at the top", "2023-01-01 new\r\n" + list, true},
        {"last line deleted", first + middle, false},
        {"cut by ten bytes", list.substr(0, list.size() - 10), false},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.edit) + ", " + std::to_string(size));
      ScriptedPlatform platform;
      platform.process.SetFirstArgument("n");
      platform.clock.Set(At(2024, 5, 17, 10, 30, 0));
      bool saved = false;
      // The new contents are written only once, when the first box shows, while the program is
      // still reading the list.
      platform.boxes.OnBox([&](const Event&) {
        if (!saved) WriteBytes("dravone.txt", c.saved);
        saved = true;
      });
      WriteBytes("dravone.txt", list);
      const RunResult run = RunWholeProgram(platform);
      EXPECT_EQ(run.exit_code, 0);
      const std::vector<std::string> boxes = BoxTexts(run.events);
      // If the save was refused, the original list is read through, so its two due lines show and
      // nothing else.
      if (ReadBytes("dravone.txt") == list) {
        // Windows refuses the save while the program holds the list open.
        EXPECT_EQ(boxes, (std::vector<std::string>{
                             AlertText("FIRST", "17/05/2024 10:30:00"),
                             AlertText("LAST", "17/05/2024 10:30:00")}));
        continue;
      }
      ASSERT_GE(boxes.size(), 1u);
      EXPECT_EQ(boxes.front(), AlertText("FIRST", "17/05/2024 10:30:00"));
      // Cut by ten bytes, the last line keeps only "0000-00", which is 7 characters and too short
      // to match, so LAST does not show.
      const bool last_shown =
          boxes.back() == AlertText("LAST", "17/05/2024 10:30:00");
      EXPECT_EQ(last_shown, c.last_kept);
      // Besides FIRST and a kept LAST, at most one box may appear: the line read across the seam
      // between the old and new contents.
      EXPECT_LE(boxes.size() - 1 - last_shown, 1u);
      for (const std::string& box : boxes) {
        // Neither content holds a NUL, so a NUL in a box would be a byte from neither.
        EXPECT_EQ(box.find('\0'), std::string::npos);
      }
    }
  }
}

// Lines of random lengths, some shorter than a date, some longer than a
// word of marks, with each kind of line end, over several blocks: exactly the
// due lines are shown, in order, wherever they lie in a block.
TEST_F(RemindersRunTest, ShowsExactlyTheDueLinesOfLinesOfRandomLengths) {
  std::uint32_t random = 17;
  // The fixed seed builds the same list every time. next(below) advances a linear congruential
  // step, drops the lowest 8 bits and takes the rest modulo below.
  const auto next = [&random](std::uint32_t below) {
    random = random * 1103515245 + 12345;
    return (random >> 8) % below;
  };
  const char* const line_ends[] = {"\r\n", "\n", "\r"};
  const char* const not_due[] = {"2023-05-17 ", "0000-06-17 ", "2024-05-18 ",
                                 "0000-00-16 ", "1990-00-00 "};
  const char* const due[] = {"0000-05-17 ", "2024-00-00 ", "0000-00-00 ",
                             "2024-05-17 "};
  std::string list;
  std::vector<std::string> expected;
  for (int line = 0; list.size() < 5 * kTextReadBlockSize; ++line) {
    const std::string text = std::to_string(line) + std::string(next(90), '.');
    const std::uint32_t kind = next(400);
    // 4 lines in 400 are due, each with one of the four due prefixes. 36 in 400 are 0 to 9 sevens:
    // shorter than 8 they cannot match, and at 8 or 9 their month reads 77, which never matches.
    // The rest take a not-due prefix.
    if (kind < 4) {
      list += due[kind] + text;
      expected.push_back(AlertText(text, "17/05/2024 10:30:00"));
    } else if (kind < 40) {
      list += std::string(next(10), '7');
    } else {
      // Each not-due prefix differs from 2024-05-17 in a field that is not 0: year 2023 or 1990,
      // month 6, or day 18 or 16.
      list += not_due[kind % 5] + text;
    }
    list += line_ends[next(3)];
  }
  const RunResult run = Run(list);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(BoxTexts(run.events) == expected);
}

}  // namespace
