#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "check/preview.h"
#include "support/clock_readings.h"
#include "support/event_summary.h"
#include "support/scripted_platform.h"
#include "support/temp_directory.h"
#include "textio/text_file.h"

namespace {

using namespace testing_support;

// Pieces of lines as people and tools write them, well and badly: dates of
// every shape, texts with "&", accents in both encodings, NUL and byte 26.
std::string RandomLine(std::mt19937& random) {
  using namespace std::string_literals;
  static const std::string kHeads[] = {
      "0000-00-00",  "2024-05-17",     "0000-05-17",   "0000-00-17",
      "2024-00-00",  "0000-02-29",     "2024-02-29",   "2024-5-17",
      "2024-05-1",   "0000-00-1",      "AAAA-MM-DD",   "$7E8-05-17",
      " 2024-05-17", "+024-05-17",     "0000-05-",     "0000-13-17",
      "0000-05-32",  "-001-05-17",     "Notas:",       "",
      "00",          "0000-00-00\x1A", "0000\0-05-17"s};
  static const char* const kGlues[] = {" ", "", "  ", "\t", "x"};
  static const std::string kTexts[] = {"Anos da Ana",
                                       "a & b",
                                       "&&",
                                       "Caf\xC3\xA9",
                                       "a\xE7\xFA"
                                       "car",
                                       "\x81",
                                       "n\0l"s,
                                       "\x1A"
                                       "depois"};
  const auto pick = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  std::string line = kHeads[pick(std::size(kHeads))];
  line += kGlues[pick(std::size(kGlues))];
  for (std::size_t n = pick(3); n > 0; --n)
    line += kTexts[pick(std::size(kTexts))];
  // Now and then a line longer than a block, so it crosses one.
  if (pick(40) == 0) line += std::string(kTextReadBlockSize + pick(100), 'z');
  return line;
}

std::string RandomList(std::mt19937& random) {
  static const char* const kLineEnds[] = {"\r\n", "\n", "\r", "\r\r\n"};
  const auto pick = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  std::string list = pick(6) == 0 ? "\xEF\xBB\xBF" : "";
  for (std::size_t n = pick(12); n > 0; --n) {
    list += RandomLine(random);
    if (n > 1 || pick(2)) list += kLineEnds[pick(std::size(kLineEnds))];
  }
  return list;
}

// The reminder text of each alert of a run, in order.
std::vector<std::string> AlertedTexts(const std::vector<Event>& events) {
  const std::string banner =
      " *** Software Quarnel ***\r Tem a seguinte mensagem:\r\r";
  std::vector<std::string> texts;
  for (const std::string& box : BoxTexts(events)) {
    if (box.compare(0, banner.size(), banner) != 0) continue;
    // The text holds no CR: a CR ends a line of the list.
    texts.push_back(box.substr(banner.size(),
                               box.find('\r', banner.size()) - banner.size()));
  }
  return texts;
}

TEST(PreviewMatchesRuns, ADayListsExactlyTheAlertsOfARunThatDay) {
  const Date days[] = {{2024, 5, 17}, {2024, 2, 29}, {2025, 5, 17},
                       {2024, 6, 1},  {2028, 2, 29}, {2024, 5, 1}};
  std::mt19937 random(15);
  int alerts = 0;
  for (int round = 0; round < 400; ++round) {
    TempDirectory directory;
    const std::string list = RandomList(random);
    WriteBytes("dravone.txt", list);
    const Date day = days[round % std::size(days)];

    std::vector<DueLine> due;
    ASSERT_EQ(
        CollectDueLines(platform::SystemFiles(), "dravone.txt", day, day, &due),
        0);
    std::vector<std::string> listed;
    for (const DueLine* line : ShownOn(due, day)) listed.push_back(line->text);

    ScriptedPlatform os;
    os.process.SetFirstArgument("n");
    os.clock.Set(At(day.year, day.month, day.day, 9, 0, 0));
    const RunResult run = RunWholeProgram(os);
    ASSERT_EQ(run.exit_code, 0);
    ASSERT_EQ(listed, AlertedTexts(run.events))
        << "on " << FormatDate(day) << ", list "
        << testing::PrintToString(list);
    alerts += static_cast<int>(listed.size());
  }
  // The lists were not all empty on their days.
  EXPECT_GT(alerts, 400);
}

}  // namespace
