// Every raw file call of each scenario is failed in turn with each error it
// can meet, and the outcome is held against the text-file rules: the run
// ends with the I/O error report at the next check, with the usage message
// where the caller tests the error itself, or goes on where nothing checks.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "reminders/reminder_list.h"
#include "support/clock_readings.h"
#include "support/event_summary.h"
#include "support/expected_texts.h"
#include "support/scripted_platform.h"
#include "support/temp_directory.h"

namespace {

using namespace testing_support;

struct Scenario {
  const char* name;
  std::optional<std::string> record;
  std::optional<std::string> list;
  const char* parameter;
};

// The files after a run; nullopt where the file is missing.
struct Files {
  std::optional<std::string> record;
  std::optional<std::string> list;
};

struct Observed {
  RunResult run;
  std::vector<FileCallRecord> calls;
  Files after;
};

std::optional<std::string> Contents(const std::string& name) {
  const std::string bytes = ReadBytes(name);
  if (bytes == "<missing>") return std::nullopt;
  return bytes;
}

Observed RunScenario(const Scenario& scenario, int failing_call, int error) {
  TempDirectory directory;
  if (scenario.record) WriteBytes("dravone.tim", *scenario.record);
  if (scenario.list) WriteBytes("dravone.txt", *scenario.list);
  ScriptedPlatform platform;
  platform.clock.Set(At(2025, 2, 14, 8, 30, 15, 250));
  platform.process.SetFirstArgument(scenario.parameter);
  if (failing_call > 0) {
    platform.files.FailFileCall(FileCall::kAny, failing_call, error);
  }
  Observed observed{RunWholeProgram(platform), platform.files.file_calls(), {}};
  observed.after = {Contents("dravone.tim"), Contents("dravone.txt")};
  return observed;
}

// What the user saw: boxes and beeps, without the file traffic.
std::vector<Event> Shown(const std::vector<Event>& events, std::size_t count) {
  std::vector<Event> shown;
  for (std::size_t i = 0; i < count && i < events.size(); ++i) {
    if (events[i].kind == Event::Kind::kBeep ||
        events[i].kind == Event::Kind::kMessageBox ||
        events[i].kind == Event::Kind::kErrorBox) {
      shown.push_back(events[i]);
    }
  }
  return shown;
}

std::string ReportMessage(int number) {
  switch (number) {
    case 2:
      return "File not found.";
    case 3:
      return "Invalid filename.";
    case 4:
      return "Too many open files.";
    case 5:
      return "File access denied.";
    default:
      return "I/O error " + std::to_string(number) + ".";
  }
}

std::vector<int> PossibleErrors(FileCall call) {
  const int kNotFound = 2, kNoPath = 3, kTooManyOpen = 4, kDenied = 5,
            kSharing = 32, kDiskFull = 112, kDeviceError = 1117;
  switch (call) {
    case FileCall::kProbe:
    case FileCall::kOpenForReading:
      return {kNotFound, kNoPath, kTooManyOpen, kDenied, kSharing};
    case FileCall::kCreateForWriting:
      return {kNoPath, kTooManyOpen, kDenied, kSharing, kDiskFull};
    case FileCall::kRead:
      return {kDeviceError};
    case FileCall::kWrite:
    case FileCall::kClose:
      return {kDiskFull, kDeviceError};
    case FileCall::kEndHere:
      return {kDenied, kDeviceError};
    case FileCall::kProbeForWriting:
    case FileCall::kAny:
      break;
  }
  return {};
}

// Whether `after` reads as a whole record, the `old` one or the `fresh`
// one: the new bytes written over the old and not yet cut still read as
// the new record, the old bytes after it never being reached.
bool HoldsAWholeRecord(const std::optional<std::string>& after,
                       const std::optional<std::string>& old,
                       const std::string& fresh) {
  if (!after) return false;
  if (after == old) return true;
  const std::string left_over =
      old && old->size() > fresh.size() ? old->substr(fresh.size()) : "";
  return *after == fresh || *after == fresh + left_over;
}

// The rules' outcome of failing `failed` with `error`, given the clean run.
class ExpectedOutcome {
 public:
  ExpectedOutcome(const Scenario& scenario, const Observed& clean,
                  const Observed& without_record)
      : scenario_(scenario), clean_(clean), without_record_(without_record) {}

  void Check(const FileCallRecord& failed, int error, const Observed& run,
             const std::string& label) const {
    ASSERT_NE(failed.call, FileCall::kAny);
    EXPECT_EQ(run.after.list, scenario_.list) << label;
    for (const FileCallRecord& call : run.calls) {
      EXPECT_FALSE(call.name == "dravone.txt" && call.writing) << label;
    }
    const bool on_record = failed.name == "dravone.tim";
    switch (failed.call) {
      case FileCall::kProbe:
        // Nothing checks the probe: the record counts as absent.
        ExpectSameAs(without_record_, run, label);
        return;
      case FileCall::kOpenForReading:
        if (on_record) {
          // The reads on the closed object store 104 over the open's error.
          ExpectReport(failed, 104, run, label);
          EXPECT_EQ(run.after.record, scenario_.record) << label;
        } else {
          ExpectUsage(failed, run, label);
        }
        return;
      case FileCall::kCreateForWriting:
        if (scenario_.record) {
          ExpectReport(failed, error, run, label);
        } else {
          // Unchecked on a first start: the writes leave 103.
          ExpectReport(failed, 103, run, label);
        }
        EXPECT_EQ(run.after.record, scenario_.record) << label;
        return;
      case FileCall::kRead:
        ExpectReport(failed, error, run, label);
        EXPECT_EQ(run.after.record,
                  on_record ? scenario_.record : clean_.after.record)
            << label;
        return;
      case FileCall::kWrite:
      case FileCall::kEndHere:
      case FileCall::kClose:
        ExpectReport(failed, error, run, label);
        if (on_record && scenario_.record) {
          EXPECT_TRUE(HoldsAWholeRecord(run.after.record, scenario_.record,
                                        *clean_.after.record))
              << label << " left " << run.after.record.value_or("<missing>");
        } else if (on_record) {
          // A first start has nothing to keep: the file it made stays
          // empty when its write fails.
          EXPECT_TRUE(run.after.record == "" ||
                      run.after.record == clean_.after.record)
              << label << " left " << run.after.record.value_or("<missing>");
        } else {
          EXPECT_EQ(run.after.record, clean_.after.record) << label;
        }
        return;
      case FileCall::kProbeForWriting:
      case FileCall::kAny:
        return;
    }
  }

 private:
  // The boxes and beeps of the clean run before the failing call.
  std::vector<Event> ShownBefore(const FileCallRecord& failed) const {
    return Shown(clean_.run.events, failed.events_before);
  }

  void ExpectShown(const std::vector<Event>& expected, const Observed& run,
                   const std::string& label) const {
    const std::vector<Event> shown =
        Shown(run.run.events, run.run.events.size());
    EXPECT_EQ(Summarize(shown), Summarize(expected)) << label;
    ASSERT_EQ(shown.size(), expected.size()) << label;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (shown[i].kind == Event::Kind::kErrorBox) continue;
      EXPECT_EQ(shown[i].text, expected[i].text) << label;
    }
  }

  void ExpectReport(const FileCallRecord& failed, int number,
                    const Observed& run, const std::string& label) const {
    EXPECT_EQ(run.run.exit_code, 1) << label;
    std::vector<Event> expected = ShownBefore(failed);
    expected.push_back({Event::Kind::kErrorBox, "", ""});
    ExpectShown(expected, run, label);
    const std::string& text = run.run.events.back().text;
    EXPECT_EQ(text.substr(text.find('\n') + 1), ReportMessage(number)) << label;
  }

  void ExpectUsage(const FileCallRecord& failed, const Observed& run,
                   const std::string& label) const {
    EXPECT_EQ(run.run.exit_code, 1) << label;
    std::vector<Event> expected = ShownBefore(failed);
    expected.push_back({Event::Kind::kMessageBox, "", kUsageMessage});
    ExpectShown(expected, run, label);
    EXPECT_EQ(run.after.record, clean_.after.record) << label;
  }

  static void ExpectSameAs(const Observed& reference, const Observed& run,
                           const std::string& label) {
    EXPECT_EQ(run.run.exit_code, reference.run.exit_code) << label;
    EXPECT_EQ(Summarize(run.run.events), Summarize(reference.run.events))
        << label;
    EXPECT_EQ(BoxTexts(run.run.events), BoxTexts(reference.run.events))
        << label;
    EXPECT_EQ(run.after.record, reference.after.record) << label;
  }

  const Scenario& scenario_;
  const Observed& clean_;
  const Observed& without_record_;
};

std::string ListWithAlerts() {
  // Long enough to take several reads, with a due line across the first
  // block boundary.
  std::string list = "0000-02-14 Dia dos namorados\r\n";
  while (list.size() < 64 * 1024 - 20) list += "2020-01-01 filler line\r\n";
  list += "0000-00-00 every day, across a block\r\n";
  list += "2025-02-15 tomorrow\r\n2025-02-14 today, last line";
  return list;
}

TEST(AnomalyRuns, EveryFailureOfEveryFileCallEndsAsTheRulesSay) {
  const std::string record = "2025 2 13 22 1 2 3\r\n";
  const std::string quiet_list = "2020-01-01 long ago\r\n";
  const Scenario scenarios[] = {
      {"first start", std::nullopt, quiet_list, ""},
      {"second start with report", record, quiet_list, ""},
      {"first parameter ?", record, quiet_list, "?"},
      {"a list with alerts", record, ListWithAlerts(), "n"},
      {"a missing list", record, std::nullopt, ""},
  };
  int cases = 0;
  for (const Scenario& scenario : scenarios) {
    const Observed clean = RunScenario(scenario, 0, 0);
    Scenario no_record = scenario;
    no_record.record = std::nullopt;
    const Observed without_record = RunScenario(no_record, 0, 0);
    const ExpectedOutcome expected(scenario, clean, without_record);
    ASSERT_FALSE(clean.calls.empty()) << scenario.name;
    for (std::size_t k = 1; k <= clean.calls.size(); ++k) {
      const FileCallRecord& failed = clean.calls[k - 1];
      for (const int error : PossibleErrors(failed.call)) {
        const std::string label = std::string(scenario.name) + ", call " +
                                  std::to_string(k) + " on " + failed.name +
                                  " fails with " + std::to_string(error);
        const Observed run = RunScenario(scenario, static_cast<int>(k), error);
        expected.Check(failed, error, run, label);
        ++cases;
      }
    }
  }
  std::printf("anomaly runs: %d failing calls checked\n", cases);
}

// The start is killed before each of its file calls in turn, with a record
// longer and one shorter than the one it writes: the next start reports
// the old record or the new one whole, never 0-0-0 or a mix.
TEST(AnomalyRuns, AStartKilledAtAnyFileCallLeavesAWholeRecord) {
  const std::string fresh = "2025 2 14 8 30 15 250\r\n";
  const std::string fresh_shown = LastRunText("2025-2-14- \xE0s 8:30:15:250");
  const struct {
    std::string record;
    std::string shown;
  } olds[] = {
      {"2025 12 13 22 10 20 300\r\n", "2025-12-13- \xE0s 22:10:20:300"},
      {"2025 1 1 0 0 0 0\r\n", "2025-1-1- \xE0s 0:0:0:0"},
  };
  for (const auto& [old, old_shown] : olds) {
    const Scenario scenario{"killed", old, "0000-00-00 every day\r\n", ""};
    const Observed clean = RunScenario(scenario, 0, 0);
    ASSERT_EQ(clean.after.record, fresh);
    for (std::size_t k = 1; k <= clean.calls.size(); ++k) {
      const std::string label =
          old + " killed before call " + std::to_string(k);
      TempDirectory directory;
      WriteBytes("dravone.tim", old);
      WriteBytes("dravone.txt", *scenario.list);
      {
        ScriptedPlatform killed;
        killed.clock.Set(At(2025, 2, 14, 8, 30, 15, 250));
        killed.files.DieAtFileCall(static_cast<int>(k));
        RunWholeProgram(killed);
      }
      const std::optional<std::string> left = Contents("dravone.tim");
      EXPECT_TRUE(HoldsAWholeRecord(left, old, fresh))
          << label << " left " << left.value_or("<missing>");
      ScriptedPlatform next;
      next.clock.Set(At(2025, 2, 15, 9, 0, 0));
      const std::vector<std::string> boxes =
          BoxTexts(RunWholeProgram(next).events);
      ASSERT_FALSE(boxes.empty()) << label;
      EXPECT_TRUE(boxes.front() == LastRunText(old_shown) ||
                  boxes.front() == fresh_shown)
          << label << ": " << boxes.front();
    }
  }
}

}  // namespace
