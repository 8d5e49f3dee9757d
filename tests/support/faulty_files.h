#ifndef DRAVONE_TESTS_SUPPORT_FAULTY_FILES_H_
#define DRAVONE_TESTS_SUPPORT_FAULTY_FILES_H_

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/events.h"

namespace testing_support {

enum class FileCall {
  kOpenForReading,
  kCreateForWriting,
  kProbe,
  kProbeForWriting,
  kRead,
  kWrite,
  kEndHere,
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

// The system's real files under a layer that fails chosen calls, logs every
// call, and notes each file opened and closed in `events` when given.
class FaultyFiles : public platform::Files {
 public:
  explicit FaultyFiles(EventLog* events = nullptr) : events_(events) {}
  // Files left open are released, as at the end of a process.
  ~FaultyFiles() override;

  // The `nth` call (from 1) of that kind fails with `error` and does
  // nothing else, except that a failing close still releases the file.
  void FailFileCall(FileCall call, int nth, int error);
  // The `nth` call of any kind and every one after it do nothing and fail:
  // the files stay as a process killed just before that call leaves them.
  void DieAtFileCall(int nth);
  const std::vector<FileCallRecord>& file_calls() const { return file_calls_; }

  int OpenForReading(const std::string& name,
                     platform::FileHandle* file) override;
  int CreateForWriting(const std::string& name,
                       platform::FileHandle* file) override;
  int ProbeForReading(const std::string& name) override;
  int ProbeForWriting(const std::string& name) override;
  platform::FileKind KindOf(const std::string& name) override {
    return system_.KindOf(name);
  }
  platform::WriteBar WhatBarsWriting(const std::string& name) override {
    return system_.WhatBarsWriting(name);
  }
  int Read(platform::FileHandle file, char* buffer, std::size_t size,
           std::size_t* got) override;
  int Write(platform::FileHandle file, const char* data,
            std::size_t size) override;
  int EndHere(platform::FileHandle file) override;
  int Close(platform::FileHandle file) override;

 private:
  struct OpenFile {
    std::string name;
    bool writing;
  };
  struct Fault {
    FileCall call;
    int nth;
    int error;
  };
  // Logs the call; gives the error to fail it with, or 0.
  int InjectedFault(FileCall call, const std::string& name, bool writing);
  int InjectedFault(FileCall call, platform::FileHandle file);
  int Opened(int error, platform::FileHandle file, const std::string& name,
             bool writing);
  void Note(Event::Kind kind, const std::string& name);

  platform::Files& system_ = platform::SystemFiles();
  EventLog* events_;
  std::map<FileCall, int> calls_made_;
  std::vector<Fault> faults_;
  int dead_from_ = 0;
  std::map<platform::FileHandle, OpenFile> open_files_;
  std::vector<FileCallRecord> file_calls_;
};

}  // namespace testing_support

#endif  // DRAVONE_TESTS_SUPPORT_FAULTY_FILES_H_
