/*
 * Scripts the clock, boxes and process the program sees, logging each clock read, beep and box
 * into one shared event log that the files layer also writes to. RunWholeProgram runs RunProgram
 * on the platform until its Exit throws RunEnded, and returns that exit code with the events.
 * Clock readings come from a queue, then repeat the last one.
 */
#include "support/scripted_platform.h"

#include <cstdio>

#include "app/integrity_check.h"
#include "app/run_program.h"

namespace testing_support {

ScriptedClock::ScriptedClock(EventLog& events) : events_(events) {
  clock_.year = 2024;
  clock_.month = 5;
  clock_.day = 17;
  clock_.hour = 10;
  clock_.minute = 30;
}

void ScriptedClock::Set(const platform::ClockReading& reading) {
  clock_ = reading;
  queued_.clear();
}

void ScriptedClock::Queue(const std::vector<platform::ClockReading>& readings) {
  queued_.assign(readings.begin(), readings.end());
}

// A queued reading replaces the current one, so once the queue runs dry every later read repeats
// the last queued reading; Set drops anything still queued.
platform::ClockReading ScriptedClock::ReadClock() {
  if (!queued_.empty()) {
    clock_ = queued_.front();
    queued_.pop_front();
  }
  events_.push_back({Event::Kind::kClockRead, "", ""});
  return clock_;
}

std::string ScriptedClock::FormatShortDate(
    const platform::ClockReading& reading) {
  char text[32];
  // Day first: At(2024, 5, 18) formats as "18/05/2024".
  std::snprintf(text, sizeof text, "%02u/%02u/%04u", reading.day, reading.month,
                reading.year);
  return text;
}

std::string ScriptedClock::FormatLongTime(
    const platform::ClockReading& reading) {
  char text[32];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", reading.hour,
                reading.minute, reading.second);
  return text;
}

void ScriptedClock::SkipDay(int year, int month, int day) {
  skipped_days_.insert({year, month, day});
}

bool ScriptedClock::DayExists(int year, int month, int day) {
  return skipped_days_.count({year, month, day}) == 0;
}

void ScriptedBoxes::OnBox(std::function<void(const Event&)> action) {
  action_ = std::move(action);
}

void ScriptedBoxes::Beep() { events_.push_back({Event::Kind::kBeep, "", ""}); }

void ScriptedBoxes::Show(Event::Kind kind, const std::string& caption,
                         const std::string& text) {
  events_.push_back({kind, caption, text});
  // The action sees the event as already logged, so it may inspect the log including this box.
  if (action_) action_(events_.back());
}

void ScriptedBoxes::ShowMessageBox(const std::string& caption,
                                   const std::string& text) {
  Show(Event::Kind::kMessageBox, caption, text);
}

void ScriptedBoxes::ShowErrorBox(const std::string& caption,
                                 const std::string& text) {
  Show(Event::Kind::kErrorBox, caption, text);
}

void ScriptedProcess::SetFirstArgument(const std::string& argument) {
  arguments_ = {argument};
}

void ScriptedProcess::SetExecutableFileName(const std::string& name) {
  executable_name_ = name;
}

void ScriptedProcess::SetExecutableIntact(bool intact) {
  executable_intact_ = intact;
}

bool ScriptedProcess::HashOwnExecutable(std::size_t trailer_size,
                                        platform::Sha256Digest* digest,
                                        std::string* trailer) {
  // The digest is a fixed fill and the trailer is stamped for it; flipping the lowest bit of its
  // last byte makes the trailer disagree with the digest while keeping its size.
  digest->fill(0x5A);
  *trailer = StampTrailer(*digest);
  if (!executable_intact_) (*trailer)[trailer->size() - 1] ^= 1;
  return trailer->size() == trailer_size;
}

// Exit never returns: the throw unwinds RunProgram up to RunToExitCode.
void ScriptedProcess::Exit(int code) { throw RunEnded{code}; }

ScriptedPlatform::ScriptedPlatform() : files(&log), clock(log), boxes(log) {}

int RunToExitCode(const platform::Platform& os) {
  try {
    RunProgram(os);
  } catch (const RunEnded& ended) {
    return ended.code;
  }
}

RunResult RunWholeProgram(ScriptedPlatform& platform) {
  const int code = RunToExitCode(platform.os());
  return {code, platform.events()};
}

}  // namespace testing_support
