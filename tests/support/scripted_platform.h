#ifndef DRAVONE_TESTS_SUPPORT_SCRIPTED_PLATFORM_H_
#define DRAVONE_TESTS_SUPPORT_SCRIPTED_PLATFORM_H_

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace testing_support {

// What the program did through the platform, in order.
struct Event {
  enum class Kind {
    kBeep,
    kClockRead,
    kMessageBox,
    kErrorBox,
    kFileOpened,
    kFileClosed
  };
  Kind kind;
  std::string caption;
  // The box's text, or the file's name.
  std::string text;
};

enum class FileCall {
  kOpenForReading,
  kCreateForWriting,
  kProbe,
  kRead,
  kWrite,
  kClose,
  kAny
};

// One raw file call as the program made it.
struct FileCallRecord {
  FileCall call;
  // The name given, or the name of the file the handle was opened on.
  std::string name;
  // Whether that handle was open for writing.
  bool writing;
  // How many events the run had when the call was made.
  std::size_t events_before;
};

// Thrown instead of ending the test process.
struct RunEnded {
  int code;
};

// A platform for whole runs in the test process: a clock the test sets,
// a first parameter, boxes and beeps recorded instead of shown, and the
// system's real files under a layer that fails chosen calls.
class ScriptedPlatform : public platform::Platform {
 public:
  ScriptedPlatform();
  ~ScriptedPlatform() override;

  // Every reading gives `reading` until the next call.
  void SetClock(const platform::ClockReading& reading);
  // The next readings give these in turn; after them the clock stays at
  // the last.
  void QueueClockReadings(const std::vector<platform::ClockReading>& readings);
  void SetFirstArgument(const std::string& argument);
  void SetExecutableFileName(const std::string& name);
  void SetExecutableIntact(bool intact);
  // The `nth` call (from 1) of that kind fails with `error` and does
  // nothing else, except that a failing close still releases the file.
  void FailFileCall(FileCall call, int nth, int error);
  // Called while a box is on screen.
  void OnBox(std::function<void(const Event&)> action);

  const std::vector<Event>& events() const { return events_; }
  const std::vector<FileCallRecord>& file_calls() const { return file_calls_; }

  int OpenForReading(const std::string& name,
                     platform::FileHandle* file) override;
  int CreateForWriting(const std::string& name,
                       platform::FileHandle* file) override;
  int ProbeForReading(const std::string& name) override;
  int Read(platform::FileHandle file, char* buffer, std::size_t size,
           std::size_t* got) override;
  int Write(platform::FileHandle file, const char* data,
            std::size_t size) override;
  int Close(platform::FileHandle file) override;

  platform::ClockReading ReadClock() override;
  std::string FormatShortDate(const platform::ClockReading& reading) override;
  std::string FormatLongTime(const platform::ClockReading& reading) override;

  std::string ExecutableFileName() override { return executable_name_; }
  std::string FirstArgument() override { return first_argument_; }
  bool HashOwnExecutable(std::size_t trailer_size,
                         platform::Sha256Digest* digest,
                         std::string* trailer) override;

  void Beep() override;
  void ShowMessageBox(const std::string& caption,
                      const std::string& text) override;
  void ShowErrorBox(const std::string& caption,
                    const std::string& text) override;

  [[noreturn]] void ExitProcess(int code) override;

 private:
  struct OpenFile {
    std::string name;
    bool writing;
  };
  // Logs the call; gives the error to fail it with, or 0.
  int InjectedFault(FileCall call, const std::string& name, bool writing);
  int InjectedFault(FileCall call, platform::FileHandle file);
  int Opened(int error, platform::FileHandle file, const std::string& name,
             bool writing);
  void ShowBox(Event::Kind kind, const std::string& caption,
               const std::string& text);

  std::unique_ptr<platform::Platform> native_;
  platform::ClockReading clock_;
  std::deque<platform::ClockReading> queued_readings_;
  std::string first_argument_;
  std::string executable_name_ = "dravone.exe";
  bool executable_intact_ = true;
  std::map<FileCall, int> calls_made_;
  struct Fault {
    FileCall call;
    int nth;
    int error;
  };
  std::vector<Fault> faults_;
  std::function<void(const Event&)> box_action_;
  std::map<platform::FileHandle, OpenFile> open_files_;
  std::vector<Event> events_;
  std::vector<FileCallRecord> file_calls_;
};

struct RunResult {
  int exit_code;
  std::vector<Event> events;
};

// One whole start of the program on the scripted platform.
RunResult RunWholeProgram(ScriptedPlatform& platform);

}  // namespace testing_support

#endif  // DRAVONE_TESTS_SUPPORT_SCRIPTED_PLATFORM_H_
