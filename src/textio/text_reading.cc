#include <cstring>

#include "textio/convert_integer.h"
#include "textio/io_error.h"
#include "textio/line_scan.h"
#include "textio/text_file_internals.h"

namespace {

constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr std::size_t kMaxTokenLength = 32;

// Makes sure an unread byte is in the block; false at the end marker.
bool FillBlock(TextFile& file) {
  if (file.state != TextFile::State::kReading) {
    StoreIoError(104);
    return false;
  }
  if (file.end_of_file_met) return false;
  if (file.block_position < file.block_length) return true;
  std::size_t got = 0;
  const int error = platform::CurrentPlatform().Read(
      file.handle, file.block.get(), TextFile::kReadBlockSize, &got);
  if (error != 0) {
    StoreIoError(error);
    return false;
  }
  if (got == 0) {
    file.end_of_file_met = true;
    return false;
  }
  file.in_first_block = file.block_length == 0;
  file.block_position = 0;
  file.block_length = got;
  return true;
}

}  // namespace

int PeekCharacter(TextFile& file) {
  if (!FillBlock(file)) return kEndMarker;
  return static_cast<unsigned char>(file.block[file.block_position]);
}

void TakePeekedCharacter(TextFile& file) { ++file.block_position; }

std::int32_t ReadNumber(TextFile& file) {
  int c = PeekCharacter(file);
  while (c <= 32 && c != kEndMarker) {
    TakePeekedCharacter(file);
    c = PeekCharacter(file);
  }
  if (c == kEndMarker) return 0;
  char token[kMaxTokenLength];
  std::size_t length = 0;
  while (c > 32 && length < kMaxTokenLength) {
    token[length++] = static_cast<char>(c);
    TakePeekedCharacter(file);
    c = PeekCharacter(file);
  }
  const ConvertedInteger number = ConvertInteger(token, length);
  if (!number.valid) StoreIoError(106);
  return number.value;
}

void ReadTextLine(TextFile& file, std::string& line) {
  line.clear();
  while (FillBlock(file)) {
    const char* begin = file.block.get() + file.block_position;
    const char* end = file.block.get() + file.block_length;
    const char* stop = FindLineStop(begin, end);
    line.append(begin, stop);
    file.block_position += static_cast<std::size_t>(stop - begin);
    if (stop != end) return;
  }
}

std::string ReadTextLine(TextFile& file) {
  std::string line;
  ReadTextLine(file, line);
  return line;
}

void SkipLineEnd(TextFile& file) {
  for (int c = PeekCharacter(file); c != kEndMarker; c = PeekCharacter(file)) {
    TakePeekedCharacter(file);
    if (c == kLf) return;
    if (c == kCr) {
      if (PeekCharacter(file) == kLf) TakePeekedCharacter(file);
      return;
    }
  }
}

bool AtEndOfFile(TextFile& file) { return PeekCharacter(file) == kEndMarker; }

void SkipByteOrderMark(TextFile& file) {
  static const char kBom[] = "\xEF\xBB\xBF";
  if (PeekCharacter(file) == kEndMarker || !file.in_first_block ||
      file.block_position != 0) {
    return;
  }
  if (file.block_length >= 3 && std::memcmp(file.block.get(), kBom, 3) == 0) {
    file.block_position = 3;
  }
}
