#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "check/calendar.h"
#include "check/recorded_output.h"
#include "check/run_check.h"
#include "check/shown_text.h"
#include "support/clock_readings.h"
#include "support/event_summary.h"
#include "support/expected_texts.h"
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

// The list as Notepad's "Unicode" or "Unicode big endian" saves it: each
// byte its own character, with now and then a stray byte-order mark that
// an editor left inside.
std::string AsUtf16(const std::string& bytes, bool big_endian,
                    std::mt19937& random) {
  std::string units = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  const auto put = [&](unsigned unit) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    units += big_endian ? std::string{high, low} : std::string{low, high};
  };
  for (const char byte : bytes) {
    if (std::uniform_int_distribution<int>(0, 30)(random) == 0) put(0xFEFF);
    put(static_cast<unsigned char>(byte));
  }
  return units;
}

// The forms a last-run record takes beside a list.
enum class Record {
  kMissing,
  kEmpty,
  kThree,
  kSeven,
  kLetters,
  kFolder,
  kFifo,
  kLoop
};

void MakeRecord(Record form, std::mt19937& random) {
  switch (form) {
    case Record::kMissing:
      return;
    case Record::kEmpty:
      WriteBytes("dravone.tim", "");
      return;
    case Record::kThree:
      WriteBytes("dravone.tim", "2024 5 16\r\n");
      return;
    case Record::kSeven:
      WriteBytes("dravone.tim", "2024 5 16 9 0 0 0\r\n");
      return;
    case Record::kLetters: {
      std::string record = "2024 5 16 9 0 0 0\r\n";
      // Letters in place of any of the seven numbers.
      const int number = std::uniform_int_distribution<int>(0, 6)(random);
      std::size_t at = 0;
      for (int i = 0; i < number; ++i) at = record.find(' ', at) + 1;
      record.insert(at, "x");
      WriteBytes("dravone.tim", record);
      return;
    }
    case Record::kFolder:
      std::filesystem::create_directory("dravone.tim");
      return;
    case Record::kFifo:
#ifndef _WIN32
      ASSERT_EQ(mkfifo("dravone.tim", 0644), 0);
#endif
      return;
    case Record::kLoop:
#ifndef _WIN32
      std::filesystem::create_symlink("dravone.tim", "dravone.tim");
#endif
      return;
  }
}

// The reminder text of each alert of a run, in order.
std::vector<std::string> AlertedTexts(const std::vector<Event>& events) {
  const std::string banner = kAlertHead;
  std::vector<std::string> texts;
  for (const std::string& box : BoxTexts(events)) {
    if (box.compare(0, banner.size(), banner) != 0) continue;
    // The text holds no CR: a CR ends a line of the list.
    texts.push_back(box.substr(banner.size(),
                               box.find('\r', banner.size()) - banner.size()));
  }
  return texts;
}

struct CheckRun {
  int exit_code;
  std::string out;
};

// The real checker in the test process, on the run's files and clock.
CheckRun RunChecker(ScriptedPlatform& os,
                    const std::vector<std::string>& args) {
  RecordedOutput out;
  RecordedOutput err;
  FixedLanguage language;
  FixedKnownFolders folders;
  const int exit_code =
      RunCheck(args, {os.files, os.clock, language, out, err, folders});
  return {exit_code, out.text};
}

// The texts a one-day listing gives, in order: "  LIST:LINE: TEXT".
std::vector<std::string> ListedTexts(const std::string& listing) {
  std::vector<std::string> texts;
  const std::string prefix = "  dravone.txt:";
  std::size_t at = 0;
  while (at < listing.size()) {
    const std::size_t end = listing.find('\n', at);
    const std::string line = listing.substr(at, end - at);
    at = end == std::string::npos ? listing.size() : end + 1;
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    texts.push_back(line.substr(line.find(": ", prefix.size()) + 2));
  }
  return texts;
}

// A listing of days: each day as "YYYY-MM-DD" with its texts in order.
using ListedDays =
    std::vector<std::pair<std::string, std::vector<std::string>>>;

ListedDays DaysListed(const std::string& listing) {
  ListedDays days;
  std::size_t at = 0;
  while (at < listing.size()) {
    const std::size_t end = listing.find('\n', at);
    const std::string line = listing.substr(at, end - at);
    at = end == std::string::npos ? listing.size() : end + 1;
    if (line.rfind("  ", 0) == 0) {
      days.back().second.push_back(ListedTexts(line + "\n").at(0));
    } else {
      days.push_back({line.substr(0, line.find(':')), {}});
    }
  }
  return days;
}

bool EndedInErrorReport(const RunResult& run) {
  for (const Event& event : run.events) {
    if (event.kind == Event::Kind::kErrorBox) return true;
  }
  return false;
}

// Random lists in every encoding the program reads, beside records of
// every form: the checker's days are the program's alerts, and its verdict
// on the record is whether the start ends in the error report.
TEST(PreviewMatchesRuns, ADayListsExactlyTheAlertsOfARunThatDay) {
  // Past 9999 too: the clock reads years up to 65535 ("-001" is one), and
  // only a preview from today reaches them.
  const Date days[] = {{2024, 5, 17},  {2024, 2, 29}, {2025, 5, 17},
                       {2024, 6, 1},   {2028, 2, 29}, {2024, 5, 1},
                       {10000, 2, 29}, {65535, 5, 17}};
  std::mt19937 random(15);
  int alerts = 0;
  int stopped = 0;
  for (int round = 0; round < 600; ++round) {
    TempDirectory directory;
    std::string list = RandomList(random);
    switch (round % 4) {
      case 1:
        list = AsUtf16(list, false, random);
        break;
      case 2:
        list = AsUtf16(list, true, random);
        break;
    }
    WriteBytes("dravone.txt", list);
    const auto form =
        static_cast<Record>(std::uniform_int_distribution<int>(0, 7)(random));
#ifdef _WIN32
    if (form == Record::kFifo || form == Record::kLoop) continue;
#endif
    MakeRecord(form, random);
    const Date day = days[round % std::size(days)];
    const std::string label = "on " + FormatDate(day) + ", record form " +
                              std::to_string(static_cast<int>(form)) +
                              ", list " + testing::PrintToString(list);

    ScriptedPlatform os;
    os.process.SetFirstArgument("n");
    os.clock.Set(At(day.year, day.month, day.day, 9, 0, 0));
    const CheckRun listing = day.year > 9999
                                 ? RunChecker(os, {"--days", "1"})
                                 : RunChecker(os, {"--on", FormatDate(day)});
    const CheckRun check = RunChecker(os, {});
    ASSERT_EQ(listing.exit_code, 0) << label;
    const bool record_finding =
        check.out.find("\ndravone.tim: ") != std::string::npos ||
        check.out.rfind("dravone.tim: ", 0) == 0;

    const RunResult run = RunWholeProgram(os);
    ASSERT_EQ(record_finding, EndedInErrorReport(run)) << label;
    if (record_finding) {
      ASSERT_EQ(check.exit_code, 1) << label;
      ++stopped;
      continue;
    }
    std::vector<std::string> alerted;
    for (const std::string& text : AlertedTexts(run.events)) {
      alerted.push_back(ShownText(text));
    }
    ASSERT_EQ(ListedTexts(listing.out), alerted) << label;
    alerts += static_cast<int>(alerted.size());
  }
  // The lists were not all empty on their days, and records stopped some
  // starts.
  EXPECT_GT(alerts, 250);
  EXPECT_GT(stopped, 100);
}

// The report a run ended in, its message line; empty when none.
std::string ErrorReport(const RunResult& run) {
  for (const Event& event : run.events) {
    if (event.kind == Event::Kind::kErrorBox) {
      return event.text.substr(event.text.find('\n') + 1);
    }
  }
  return "";
}

// The report the checker foretells; empty when none.
std::string ForetoldReport(const std::string& out) {
  const std::string head = "error report \"";
  const std::size_t at = out.find(head);
  if (at == std::string::npos) return "";
  const std::size_t from = at + head.size();
  return out.substr(from, out.find('"', from) - from);
}

// Records with two faults at once: damaged or missing numbers, and a
// system that will not let the start write the record (access denied, a
// read-only disk, held by another program). The report the checker
// foretells is the one the start ends in, whichever it meets first.
TEST(PreviewMatchesRuns, ARecordWithTwoFaultsIsJudgedAsTheStartMeetsIt) {
  const char* const records[] = {nullptr,          "",        "2026 2 28\r\n",
                                 "2026 2 x 9\r\n", "abc\r\n", "7 7 7 7 7 7 7x"};
  int stopped = 0;
  for (const char* record : records) {
    for (const int refused : {0, 5, 19, 32}) {
      TempDirectory directory;
      WriteBytes("dravone.txt", "0000-00-00 a\r\n");
      if (record != nullptr) WriteBytes("dravone.tim", record);
      const std::string label =
          (record ? testing::PrintToString(std::string(record)) : "no record") +
          ", writing refused " + std::to_string(refused);
      ScriptedPlatform checked;
      checked.clock.Set(At(2026, 3, 1, 9, 0, 0));
      if (refused != 0) {
        checked.files.FailFileCall(FileCall::kProbeForWriting, 1, refused);
      }
      const CheckRun check = RunChecker(checked, {});
      ScriptedPlatform started;
      started.process.SetFirstArgument("n");
      started.clock.Set(At(2026, 3, 1, 9, 0, 0));
      if (refused != 0) {
        started.files.FailFileCall(FileCall::kCreateForWriting, 1, refused);
      }
      const std::string report = ErrorReport(RunWholeProgram(started));
      EXPECT_EQ(ForetoldReport(check.out), report) << label << "\n"
                                                   << check.out;
      stopped += !report.empty();
    }
  }
  EXPECT_GT(stopped, 15);
}

// A day the time zone skipped is never listed, as no start falls on it;
// each day around it lists the alerts of a run that day, whether the days
// are counted from today or given as a range.
TEST(PreviewMatchesRuns, ADayTheZoneSkippedIsNotListed) {
  std::mt19937 random(30);
  int alerts = 0;
  for (int round = 0; round < 60; ++round) {
    TempDirectory directory;
    WriteBytes("dravone.txt", RandomList(random));
    const auto listing = [](const std::vector<std::string>& args) {
      ScriptedPlatform os;
      os.clock.Set(At(2011, 12, 29, 9, 0, 0));
      os.clock.SkipDay(2011, 12, 30);
      const CheckRun run = RunChecker(os, args);
      EXPECT_EQ(run.exit_code, 0);
      return DaysListed(run.out);
    };
    const ListedDays from_today = listing({"--days", "3"});
    const ListedDays range =
        listing({"--from", "2011-12-28", "--to", "2012-01-01"});

    const auto alerted_on = [](const Date& day) {
      ScriptedPlatform os;
      os.process.SetFirstArgument("n");
      os.clock.Set(At(day.year, day.month, day.day, 9, 0, 0));
      std::vector<std::string> texts;
      for (const std::string& text : AlertedTexts(RunWholeProgram(os).events))
        texts.push_back(ShownText(text));
      return std::pair(FormatDate(day), texts);
    };
    const ListedDays runs = {
        alerted_on({2011, 12, 28}), alerted_on({2011, 12, 29}),
        alerted_on({2011, 12, 31}), alerted_on({2012, 1, 1})};
    ASSERT_EQ(range, runs);
    ASSERT_EQ(from_today, ListedDays(runs.begin() + 1, runs.end()));
    for (const auto& day : runs) alerts += static_cast<int>(day.second.size());
  }
  EXPECT_GT(alerts, 40);
}

}  // namespace
