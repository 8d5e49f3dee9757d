#include "textio/text_file.h"

#include <string>

#include "textio/io_error.h"
#include "textio/text_file_insides.h"

namespace {

// Writes the bytes waiting in the buffer and empties it; gives the error
// number of a failed write, else 0.
int WriteOutWaitingBytes(TextFileInsides& file) {
  if (file.waiting_count == 0) return 0;
  const int error =
      file.files.Write(file.handle, file.waiting, file.waiting_count);
  file.waiting_count = 0;
  return error;
}

using OpenCall = int (platform::Files::*)(const std::string&,
                                          platform::FileHandle*);

// Closes the file if it is open, then opens `name` with `open`, a raw file
// call. False, with the error stored and the file closed, when that fails.
bool Reopen(TextFile& text_file, const std::string& name, OpenCall open) {
  TextFileInsides& file = text_file.insides();
  if (file.state != TextFileState::kClosed) CloseTextFile(text_file);
  file.name = name;
  const int error = (file.files.*open)(name, &file.handle);
  if (error == 0) return true;
  file.state = TextFileState::kClosed;
  StoreIoError(error);
  return false;
}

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

TextFile::TextFile(platform::Files& files)
    : insides_(std::make_unique<Insides>(files)) {}

namespace {

void ReleaseView(TextFileInsides& file) {
  if (file.view.bytes == nullptr) return;
  file.files.Unmap(file.view);
  file.view = {};
}

}  // namespace

TextFile::~TextFile() { ReleaseView(*insides_); }

TextFileState StateOf(const TextFile& file) { return file.insides().state; }

void OpenForReading(TextFile& text_file, const std::string& name) {
  if (!Reopen(text_file, name, &platform::Files::OpenForReading)) return;
  TextFileInsides& file = text_file.insides();
  if (!file.buffer) {
    file.buffer.reset(
        new char[TextFileInsides::kBlockCapacity + kLineEndOverread]);
    file.line_ends.reset(
        new std::uint64_t[LineEndWords(TextFileInsides::kBlockCapacity)]);
  }
  file.view = file.files.MapForReading(
      file.handle, 0, TextFileInsides::kViewLength, kTextMapMinSize);
  file.view_start = 0;
  file.view_offset = 0;
  file.utf16.reset();
  file.state = TextFileState::kReading;
  file.block_position = 0;
  file.block_length = 0;
  file.in_first_block = true;
  file.end_of_file_met = false;
}

void CreateForWriting(TextFile& text_file, const std::string& name) {
  if (!Reopen(text_file, name, &platform::Files::CreateForWriting)) return;
  TextFileInsides& file = text_file.insides();
  file.state = TextFileState::kWriting;
  file.waiting_count = 0;
}

void CloseTextFile(TextFile& text_file) {
  TextFileInsides& file = text_file.insides();
  switch (file.state) {
    case TextFileState::kClosed:
      StoreIoError(103);
      return;
    case TextFileState::kWriting:
      if (const int error = WriteOutWaitingBytes(file); error != 0) {
        StoreIoError(error);
        return;
      }
      break;
    case TextFileState::kReading:
      ReleaseView(file);
      break;
  }
  file.state = TextFileState::kClosed;
  if (const int error = file.files.Close(file.handle); error != 0) {
    StoreIoError(error);
  }
}

bool ProbeFile(platform::Files& files, const std::string& name) {
  TakeIoError();
  const int error = name.empty() ? 2 : files.ProbeForReading(name);
  if (error != 0) StoreIoError(error);
  return TakeIoError() == 0 && !name.empty();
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
    if (file.state == TextFileState::kClosed) StoreIoError(103);
    return;
  }
  PutByte(file, 13);
  PutByte(file, 10);
}
