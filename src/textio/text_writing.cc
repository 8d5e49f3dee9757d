/*
 * Buffers the bytes written to a text file and hands them to the raw Write call 128 at a time.
 * Each write operation first checks that the file is open for writing; if it is not, the operation
 * only stores error 105. A line end is written as CR LF.
 */
#include <string>

#include "textio/io_error.h"
#include "textio/text_file.h"
#include "textio/text_file_insides.h"

namespace {

// A full buffer is written out before the byte goes in. The buffer is emptied even when that write
// fails, so the byte always finds room; the failure is stored and the unwritten bytes are dropped.
void PutByte(TextFileInsides& file, char c) {
  if (file.waiting_count == TextFileInsides::kWriteBufferSize) {
    if (const int error = WriteOutWaitingBytes(file); error != 0) {
      StoreIoError(error);
    }
  }
  file.waiting[file.waiting_count++] = c;
}

bool OpenForWritingOrStore(TextFileInsides& file) {
  if (file.state == TextFileState::kWriting) return true;
  StoreIoError(105);
  return false;
}

}  // namespace

int WriteOutWaitingBytes(TextFileInsides& file) {
  if (file.waiting_count == 0) return 0;
  const int error =
      file.files.Write(file.handle, file.waiting, file.waiting_count);
  file.waiting_count = 0;
  return error;
}

void WriteNumber(TextFile& text_file, std::int32_t value) {
  TextFileInsides& file = text_file.insides();
  if (!OpenForWritingOrStore(file)) return;
  for (const char c : std::to_string(value)) PutByte(file, c);
}

void WriteCharacter(TextFile& text_file, char c) {
  TextFileInsides& file = text_file.insides();
  if (!OpenForWritingOrStore(file)) return;
  PutByte(file, c);
}

void WriteLineEnd(TextFile& text_file) {
  TextFileInsides& file = text_file.insides();
  if (!OpenForWritingOrStore(file)) {
    // A closed file gets 103 stored after the 105; a file open for reading gets only the 105.
    if (file.state == TextFileState::kClosed) StoreIoError(103);
    return;
  }
  PutByte(file, 13);
  PutByte(file, 10);
}
