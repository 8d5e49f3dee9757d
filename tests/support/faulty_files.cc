/*
 * Wraps the system's files so tests can fail chosen calls or freeze the files as a killed process
 * would leave them. Every call first goes through InjectedFault, which records it in file_calls_,
 * counts it by kind and overall, and picks an error; the real call runs only when that is 0.
 * Successful opens are remembered in open_files_ by handle, so later calls on a handle are logged
 * and matched under its file's name.
 */
#include "support/faulty_files.h"

namespace testing_support {

FaultyFiles::~FaultyFiles() {
  // Closes through system_ directly, so these closes are neither logged, counted, faulted nor
  // noted as events.
  for (const auto& [handle, file] : open_files_) system_.Close(handle);
}

void FaultyFiles::FailFileCall(FileCall call, int nth, int error) {
  faults_.push_back({call, nth, error});
}

void FaultyFiles::DieAtFileCall(int nth) { dead_from_ = nth; }

void FaultyFiles::Note(Event::Kind kind, const std::string& name) {
  if (events_ != nullptr) events_->push_back({kind, "", name});
}

int FaultyFiles::InjectedFault(FileCall call, const std::string& name,
                               bool writing) {
  file_calls_.push_back(
      {call, name, writing, events_ != nullptr ? events_->size() : 0});
  // Both counters rise on every call: a read that is the program's second read and fifth file call
  // matches a kRead fault with nth 2 or a kAny fault with nth 5.
  const int nth = ++calls_made_[call];
  const int nth_of_any = ++calls_made_[FileCall::kAny];
  // Nothing a dead process does reaches the files; 1117 stops the run soon.
  if (dead_from_ != 0 && nth_of_any >= dead_from_) return 1117;
  // The first matching fault, in the order they were added, wins.
  for (const Fault& fault : faults_) {
    if ((fault.call == call && fault.nth == nth) ||
        (fault.call == FileCall::kAny && fault.nth == nth_of_any)) {
      return fault.error;
    }
  }
  return 0;
}

int FaultyFiles::InjectedFault(FileCall call, platform::FileHandle file) {
  const OpenFile& open = open_files_[file];
  return InjectedFault(call, open.name, open.writing);
}

int FaultyFiles::Opened(int error, platform::FileHandle file,
                        const std::string& name, bool writing) {
  // A failed open, real or injected, leaves no entry and no open event.
  if (error == 0) {
    open_files_[file] = {name, writing};
    Note(Event::Kind::kFileOpened, name);
  }
  return error;
}

int FaultyFiles::OpenForReading(const std::string& name,
                                platform::FileHandle* file) {
  if (const int error = InjectedFault(FileCall::kOpenForReading, name, false)) {
    return error;
  }
  const int error = system_.OpenForReading(name, file);
  return Opened(error, *file, name, false);
}

int FaultyFiles::CreateForWriting(const std::string& name,
                                  platform::FileHandle* file) {
  if (const int error =
          InjectedFault(FileCall::kCreateForWriting, name, true)) {
    return error;
  }
  const int error = system_.CreateForWriting(name, file);
  return Opened(error, *file, name, true);
}

int FaultyFiles::ProbeForReading(const std::string& name) {
  if (const int error = InjectedFault(FileCall::kProbe, name, false)) {
    return error;
  }
  return system_.ProbeForReading(name);
}

int FaultyFiles::ProbeForWriting(const std::string& name) {
  if (const int error = InjectedFault(FileCall::kProbeForWriting, name, true)) {
    return error;
  }
  return system_.ProbeForWriting(name);
}

int FaultyFiles::Read(platform::FileHandle file, char* buffer, std::size_t size,
                      std::size_t* got) {
  // An injected read failure reports zero bytes read without touching the buffer.
  if (const int error = InjectedFault(FileCall::kRead, file)) {
    *got = 0;
    return error;
  }
  return system_.Read(file, buffer, size, got);
}

int FaultyFiles::Write(platform::FileHandle file, const char* data,
                       std::size_t size) {
  if (const int error = InjectedFault(FileCall::kWrite, file)) return error;
  return system_.Write(file, data, size);
}

int FaultyFiles::EndHere(platform::FileHandle file) {
  if (const int error = InjectedFault(FileCall::kEndHere, file)) return error;
  return system_.EndHere(file);
}

int FaultyFiles::Close(platform::FileHandle file) {
  // Unlike the other calls, a faulted close still closes the real file and notes the close event;
  // the injected error takes precedence over the system's.
  const int fault = InjectedFault(FileCall::kClose, file);
  const int error = system_.Close(file);
  Note(Event::Kind::kFileClosed, open_files_[file].name);
  open_files_.erase(file);
  return fault != 0 ? fault : error;
}

}  // namespace testing_support
