#include "support/scripted_platform.h"

#include <cstdio>

#include "app/integrity_check.h"
#include "app/run_program.h"
#include "platform/native.h"

namespace testing_support {

namespace {
char kProgramName[] = "dravone_tests";
char* kArgv[] = {kProgramName, nullptr};
}  // namespace

ScriptedPlatform::ScriptedPlatform()
    : native_(platform::CreateNativePlatform(1, kArgv)) {
  clock_.year = 2024;
  clock_.month = 5;
  clock_.day = 17;
  clock_.hour = 10;
  clock_.minute = 30;
}

// Files the run left open are released, as at the end of a process.
ScriptedPlatform::~ScriptedPlatform() {
  for (const auto& [handle, file] : open_files_) native_->Close(handle);
}

void ScriptedPlatform::SetClock(const platform::ClockReading& reading) {
  clock_ = reading;
  queued_readings_.clear();
}

void ScriptedPlatform::QueueClockReadings(
    const std::vector<platform::ClockReading>& readings) {
  queued_readings_.assign(readings.begin(), readings.end());
}

void ScriptedPlatform::SetFirstArgument(const std::string& argument) {
  first_argument_ = argument;
}

void ScriptedPlatform::SetExecutableFileName(const std::string& name) {
  executable_name_ = name;
}

void ScriptedPlatform::SetExecutableIntact(bool intact) {
  executable_intact_ = intact;
}

void ScriptedPlatform::FailFileCall(FileCall call, int nth, int error) {
  faults_.push_back({call, nth, error});
}

void ScriptedPlatform::OnBox(std::function<void(const Event&)> action) {
  box_action_ = std::move(action);
}

int ScriptedPlatform::InjectedFault(FileCall call, const std::string& name,
                                    bool writing) {
  file_calls_.push_back({call, name, writing, events_.size()});
  const int nth = ++calls_made_[call];
  const int nth_of_any = ++calls_made_[FileCall::kAny];
  for (const Fault& fault : faults_) {
    if ((fault.call == call && fault.nth == nth) ||
        (fault.call == FileCall::kAny && fault.nth == nth_of_any)) {
      return fault.error;
    }
  }
  return 0;
}

int ScriptedPlatform::InjectedFault(FileCall call, platform::FileHandle file) {
  const OpenFile& open = open_files_[file];
  return InjectedFault(call, open.name, open.writing);
}

int ScriptedPlatform::Opened(int error, platform::FileHandle file,
                             const std::string& name, bool writing) {
  if (error == 0) {
    open_files_[file] = {name, writing};
    events_.push_back({Event::Kind::kFileOpened, "", name});
  }
  return error;
}

int ScriptedPlatform::OpenForReading(const std::string& name,
                                     platform::FileHandle* file) {
  if (const int error = InjectedFault(FileCall::kOpenForReading, name, false)) {
    return error;
  }
  const int error = native_->OpenForReading(name, file);
  return Opened(error, *file, name, false);
}

int ScriptedPlatform::CreateForWriting(const std::string& name,
                                       platform::FileHandle* file) {
  if (const int error =
          InjectedFault(FileCall::kCreateForWriting, name, true)) {
    return error;
  }
  const int error = native_->CreateForWriting(name, file);
  return Opened(error, *file, name, true);
}

int ScriptedPlatform::ProbeForReading(const std::string& name) {
  if (const int error = InjectedFault(FileCall::kProbe, name, false)) {
    return error;
  }
  return native_->ProbeForReading(name);
}

int ScriptedPlatform::Read(platform::FileHandle file, char* buffer,
                           std::size_t size, std::size_t* got) {
  if (const int error = InjectedFault(FileCall::kRead, file)) {
    *got = 0;
    return error;
  }
  return native_->Read(file, buffer, size, got);
}

int ScriptedPlatform::Write(platform::FileHandle file, const char* data,
                            std::size_t size) {
  if (const int error = InjectedFault(FileCall::kWrite, file)) return error;
  return native_->Write(file, data, size);
}

int ScriptedPlatform::Close(platform::FileHandle file) {
  const int fault = InjectedFault(FileCall::kClose, file);
  const int error = native_->Close(file);
  events_.push_back({Event::Kind::kFileClosed, "", open_files_[file].name});
  open_files_.erase(file);
  return fault != 0 ? fault : error;
}

platform::ClockReading ScriptedPlatform::ReadClock() {
  if (!queued_readings_.empty()) {
    clock_ = queued_readings_.front();
    queued_readings_.pop_front();
  }
  events_.push_back({Event::Kind::kClockRead, "", ""});
  return clock_;
}

std::string ScriptedPlatform::FormatShortDate(
    const platform::ClockReading& reading) {
  char text[32];
  std::snprintf(text, sizeof text, "%02u/%02u/%04u", reading.day, reading.month,
                reading.year);
  return text;
}

std::string ScriptedPlatform::FormatLongTime(
    const platform::ClockReading& reading) {
  char text[32];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", reading.hour,
                reading.minute, reading.second);
  return text;
}

bool ScriptedPlatform::HashOwnExecutable(std::size_t trailer_size,
                                         platform::Sha256Digest* digest,
                                         std::string* trailer) {
  digest->fill(0x5A);
  *trailer = StampTrailer(*digest);
  if (!executable_intact_) (*trailer)[trailer->size() - 1] ^= 1;
  return trailer->size() == trailer_size;
}

void ScriptedPlatform::Beep() {
  events_.push_back({Event::Kind::kBeep, "", ""});
}

void ScriptedPlatform::ShowBox(Event::Kind kind, const std::string& caption,
                               const std::string& text) {
  events_.push_back({kind, caption, text});
  if (box_action_) box_action_(events_.back());
}

void ScriptedPlatform::ShowMessageBox(const std::string& caption,
                                      const std::string& text) {
  ShowBox(Event::Kind::kMessageBox, caption, text);
}

void ScriptedPlatform::ShowErrorBox(const std::string& caption,
                                    const std::string& text) {
  ShowBox(Event::Kind::kErrorBox, caption, text);
}

void ScriptedPlatform::ExitProcess(int code) { throw RunEnded{code}; }

RunResult RunWholeProgram(ScriptedPlatform& scripted) {
  platform::SetPlatform(&scripted);
  try {
    RunProgram();
  } catch (const RunEnded& ended) {
    return {ended.code, scripted.events()};
  }
}

}  // namespace testing_support
