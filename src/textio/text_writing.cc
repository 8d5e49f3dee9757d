#include <string>

#include "textio/io_error.h"
#include "textio/text_file.h"
#include "textio/text_file_internals.h"

namespace {

void PutByte(TextFile& file, char c) {
  if (file.waiting_count == TextFile::kWriteBufferSize) {
    if (const int error = WriteOutWaitingBytes(file); error != 0) {
      StoreIoError(error);
    }
  }
  file.waiting[file.waiting_count++] = c;
}

bool OpenForWritingOrStore(TextFile& file) {
  if (file.state == TextFile::State::kWriting) return true;
  StoreIoError(105);
  return false;
}

}  // namespace

int WriteOutWaitingBytes(TextFile& file) {
  if (file.waiting_count == 0) return 0;
  const int error = platform::CurrentPlatform().Write(file.handle, file.waiting,
                                                      file.waiting_count);
  file.waiting_count = 0;
  return error;
}

void WriteNumber(TextFile& file, std::int32_t value) {
  if (!OpenForWritingOrStore(file)) return;
  for (const char c : std::to_string(value)) PutByte(file, c);
}

void WriteCharacter(TextFile& file, char c) {
  if (!OpenForWritingOrStore(file)) return;
  PutByte(file, c);
}

void WriteLineEnd(TextFile& file) {
  if (!OpenForWritingOrStore(file)) {
    if (file.state == TextFile::State::kClosed) StoreIoError(103);
    return;
  }
  PutByte(file, 13);
  PutByte(file, 10);
}
