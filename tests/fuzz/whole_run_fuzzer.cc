// Whole starts of the program on the scripted platform, with fuzzed clock,
// first parameter, dravone.tim and dravone.txt, against the run oracle.
//
// Input: year (2 bytes, low first), month, day, hour, minute, second (a
// byte each, taken modulo their ranges), millisecond (2 bytes), flags (bit
// 0: dravone.tim exists, bit 1: dravone.txt exists), the lengths of the
// first parameter and of dravone.tim (a byte each), then the parameter,
// dravone.tim and, the rest, dravone.txt.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/run_oracle.h"
#include "reminders/alert.h"
#include "support/event_summary.h"
#include "support/scripted_platform.h"
#include "support/temp_directory.h"

namespace {

using namespace testing_support;

constexpr std::size_t kHeaderSize = 12;

class InputReader {
 public:
  InputReader(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size) {}
  std::uint16_t Byte() { return data_[at_++]; }
  std::uint16_t TwoBytes() {
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | Byte() << 8);
  }
  std::string Bytes(std::size_t count) {
    count = std::min(count, size_ - at_);
    const char* start = reinterpret_cast<const char*>(data_) + at_;
    at_ += count;
    return std::string(start, count);
  }
  std::string Rest() { return Bytes(size_ - at_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

RunInputs ReadInputs(const std::uint8_t* data, std::size_t size) {
  InputReader input(data, size);
  RunInputs inputs;
  platform::ClockReading& clock = inputs.clock;
  clock.year = input.TwoBytes();
  clock.month = static_cast<std::uint16_t>(1 + input.Byte() % 12);
  clock.day = static_cast<std::uint16_t>(1 + input.Byte() % 31);
  clock.hour = static_cast<std::uint16_t>(input.Byte() % 24);
  clock.minute = static_cast<std::uint16_t>(input.Byte() % 60);
  clock.second = static_cast<std::uint16_t>(input.Byte() % 60);
  clock.millisecond = static_cast<std::uint16_t>(input.TwoBytes() % 1000);
  const std::uint16_t flags = input.Byte();
  const std::size_t parameter_length = input.Byte();
  const std::size_t record_length = input.Byte();
  inputs.first_parameter = input.Bytes(parameter_length);
  const std::string record = input.Bytes(record_length);
  if (flags & 1) inputs.record = record;
  if (flags & 2) inputs.list = input.Rest();
  return inputs;
}

void PlaceFile(const char* name, const std::optional<std::string>& bytes) {
  std::filesystem::remove(name);
  if (bytes) WriteBytes(name, *bytes);
}

// The clock readings, beeps and boxes of a run, as testing_support::Summarize
// writes them, with the beeps counted instead of recorded one by one: an
// alert makes four hundred, and copies of them would take most of a run's
// time.
class Tally {
 public:
  void Beep() { ++beeps_; }
  void Note(const char* word) {
    EndBeeps();
    Add(word);
  }
  std::string Summary() {
    EndBeeps();
    return summary_;
  }

 private:
  void Add(const std::string& word) {
    if (!summary_.empty()) summary_ += ' ';
    summary_ += word;
  }
  void EndBeeps() {
    if (beeps_ != 0) Add('b' + std::to_string(beeps_));
    beeps_ = 0;
  }

  int beeps_ = 0;
  std::string summary_;
};

class CountingClock : public ScriptedClock {
 public:
  CountingClock(EventLog& log, Tally& tally)
      : ScriptedClock(log), tally_(tally) {}
  platform::ClockReading ReadClock() override {
    tally_.Note("clock");
    return ScriptedClock::ReadClock();
  }

 private:
  Tally& tally_;
};

class CountingBoxes : public ScriptedBoxes {
 public:
  CountingBoxes(EventLog& log, Tally& tally)
      : ScriptedBoxes(log), tally_(tally) {}
  void Beep() override { tally_.Beep(); }
  void ShowMessageBox(const std::string& caption,
                      const std::string& text) override {
    tally_.Note("box");
    ScriptedBoxes::ShowMessageBox(caption, text);
  }
  void ShowErrorBox(const std::string& caption,
                    const std::string& text) override {
    tally_.Note("error");
    ScriptedBoxes::ShowErrorBox(caption, text);
  }

 private:
  Tally& tally_;
};

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::size_t FilesInCurrentDirectory() {
  const std::filesystem::directory_iterator entries(".");
  return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  static TempDirectory directory;
  if (size < kHeaderSize) return 0;
  const RunInputs inputs = ReadInputs(data, size);
  PlaceFile("dravone.tim", inputs.record);
  PlaceFile("dravone.txt", inputs.list);

  ScriptedPlatform scripted;
  Tally tally;
  CountingClock clock(scripted.log, tally);
  CountingBoxes boxes(scripted.log, tally);
  clock.Set(inputs.clock);
  scripted.process.SetFirstArgument(inputs.first_parameter);
  const int exit_code =
      RunToExitCode({scripted.files, clock, boxes, scripted.process});
  const ExpectedRun expected =
      ExpectRun(inputs, FormatAlertMoment(clock, inputs.clock));

  FUZZ_CHECK(exit_code == expected.exit_code);
  FUZZ_CHECK(tally.Summary() == expected.summary);
  FUZZ_CHECK(BoxTexts(scripted.log) == expected.message_boxes);
  for (const Event& event : scripted.log) {
    if (event.kind == Event::Kind::kMessageBox) {
      FUZZ_CHECK(event.caption == "dravone");
    }
    if (event.kind == Event::Kind::kErrorBox) {
      FUZZ_CHECK(event.caption == "Application Error");
      FUZZ_CHECK(StartsWith(event.text,
                            "Exception EInOutError in module dravone.exe at "));
      FUZZ_CHECK(EndsWith(event.text, ".\nInvalid numeric input."));
    }
  }
  FUZZ_CHECK(ReadBytes("dravone.tim") == expected.record_after);
  // The list is only ever read, and nothing else is left behind.
  FUZZ_CHECK(std::filesystem::exists("dravone.txt") == inputs.list.has_value());
  if (inputs.list) FUZZ_CHECK(ReadBytes("dravone.txt") == *inputs.list);
  FUZZ_CHECK(FilesInCurrentDirectory() == (inputs.list ? 2u : 1u));
  return 0;
}
