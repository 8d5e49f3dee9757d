#include "textio/text_file.h"

#include "textio/io_error.h"
#include "textio/text_file_internals.h"

namespace {

platform::Platform& Os() { return platform::CurrentPlatform(); }

// Closes the file if it is open, then opens `name` with `open`, a file
// call of the platform. False, with the error stored and the file closed,
// when that fails.
template <typename OpenCall>
bool Reopen(TextFile& file, const std::string& name, OpenCall open) {
  if (file.state != TextFile::State::kClosed) CloseTextFile(file);
  file.name = name;
  const int error = (Os().*open)(name, &file.handle);
  if (error == 0) return true;
  file.state = TextFile::State::kClosed;
  StoreIoError(error);
  return false;
}

}  // namespace

void OpenForReading(TextFile& file, const std::string& name) {
  if (!Reopen(file, name, &platform::Platform::OpenForReading)) return;
  if (!file.block) {
    file.block.reset(new char[TextFile::kBlockCapacity + kLineEndOverread]);
    file.line_ends.reset(
        new std::uint64_t[LineEndWords(TextFile::kBlockCapacity)]);
  }
  file.utf16.reset();
  file.state = TextFile::State::kReading;
  file.block_position = 0;
  file.block_length = 0;
  file.in_first_block = true;
  file.end_of_file_met = false;
}

void CreateForWriting(TextFile& file, const std::string& name) {
  if (!Reopen(file, name, &platform::Platform::CreateForWriting)) return;
  file.state = TextFile::State::kWriting;
  file.waiting_count = 0;
}

void CloseTextFile(TextFile& file) {
  switch (file.state) {
    case TextFile::State::kClosed:
      StoreIoError(103);
      return;
    case TextFile::State::kWriting:
      if (const int error = WriteOutWaitingBytes(file); error != 0) {
        StoreIoError(error);
        return;
      }
      break;
    case TextFile::State::kReading:
      break;
  }
  file.state = TextFile::State::kClosed;
  if (const int error = Os().Close(file.handle); error != 0) {
    StoreIoError(error);
  }
}

bool ProbeFile(const std::string& name) {
  TakeIoError();
  const int error = name.empty() ? 2 : Os().ProbeForReading(name);
  if (error != 0) StoreIoError(error);
  return TakeIoError() == 0 && !name.empty();
}
