#ifndef DRAVONE_TESTS_SUPPORT_SCRIPTED_PLATFORM_H_
#define DRAVONE_TESTS_SUPPORT_SCRIPTED_PLATFORM_H_

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/platform.h"
#include "support/events.h"
#include "support/faulty_files.h"

namespace testing_support {

// A clock the test sets; each reading is logged.
class ScriptedClock : public platform::Clock {
 public:
  explicit ScriptedClock(EventLog& events);

  // Every reading gives `reading` until the next call.
  void Set(const platform::ClockReading& reading);
  // The next readings give these in turn; after them the clock stays at
  // the last.
  void Queue(const std::vector<platform::ClockReading>& readings);

  platform::ClockReading ReadClock() override;
  // "DD/MM/YYYY" and "hh:mm:ss".
  std::string FormatShortDate(const platform::ClockReading& reading) override;
  std::string FormatLongTime(const platform::ClockReading& reading) override;
  // Every day exists but those skipped.
  void SkipDay(int year, int month, int day);
  bool DayExists(int year, int month, int day) override;

 private:
  EventLog& events_;
  platform::ClockReading clock_;
  std::deque<platform::ClockReading> queued_;
  std::set<std::tuple<int, int, int>> skipped_days_;
};

// Boxes and beeps logged instead of shown.
class ScriptedBoxes : public platform::Boxes {
 public:
  explicit ScriptedBoxes(EventLog& events) : events_(events) {}

  // Called while a box is on screen.
  void OnBox(std::function<void(const Event&)> action);

  void Beep() override;
  void ShowMessageBox(const std::string& caption,
                      const std::string& text) override;
  void ShowErrorBox(const std::string& caption,
                    const std::string& text) override;

 private:
  void Show(Event::Kind kind, const std::string& caption,
            const std::string& text);

  EventLog& events_;
  std::function<void(const Event&)> action_;
};

// Thrown instead of ending the test process.
struct RunEnded {
  int code;
};

// A command line, an executable and an end the test sets and catches.
class ScriptedProcess : public platform::Process {
 public:
  void SetFirstArgument(const std::string& argument);
  void SetExecutableFileName(const std::string& name);
  void SetExecutableIntact(bool intact);

  std::vector<std::string> Arguments() override { return arguments_; }
  std::string ExecutableFileName() override { return executable_name_; }
  // A digest and a trailer that match, unless the executable is not intact.
  bool HashOwnExecutable(std::size_t trailer_size,
                         platform::Sha256Digest* digest,
                         std::string* trailer) override;
  [[noreturn]] void Exit(int code) override;

 private:
  std::vector<std::string> arguments_;
  std::string executable_name_ = "dravone.exe";
  bool executable_intact_ = true;
};

// Every role scripted, for whole runs in the test process: the real files
// under FaultyFiles, and one log of what the run did. The clock starts at
// 2024-05-17 10:30.
struct ScriptedPlatform {
  ScriptedPlatform();

  platform::Platform os() { return {files, clock, boxes, process}; }
  const EventLog& events() const { return log; }

  EventLog log;
  FaultyFiles files;
  ScriptedClock clock;
  ScriptedBoxes boxes;
  ScriptedProcess process;
};

struct RunResult {
  int exit_code;
  std::vector<Event> events;
};

// One whole start of the program on `os`; gives its exit code.
int RunToExitCode(const platform::Platform& os);

// One whole start of the program on the scripted platform.
RunResult RunWholeProgram(ScriptedPlatform& platform);

}  // namespace testing_support

#endif  // DRAVONE_TESTS_SUPPORT_SCRIPTED_PLATFORM_H_
