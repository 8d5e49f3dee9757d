#include <algorithm>
#include <cstring>

#include "textio/convert_integer.h"
#include "textio/io_error.h"
#include "textio/line_scan.h"
#include "textio/text_file_insides.h"

namespace {

constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr std::size_t kMaxTokenLength = 32;

// Reads the next block once the block is used up; false at the end marker.
bool ReadNextBlock(TextFileInsides& file) {
  if (file.state != TextFileState::kReading) {
    StoreIoError(104);
    return false;
  }
  if (file.end_of_file_met) return false;
  std::size_t got = 0;
  // The block's bytes change: their line stops are no longer known.
  file.stop_window = LineStopWindow{};
  const int error =
      file.files.Read(file.handle, file.block.get(), kTextReadBlockSize, &got);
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

// Makes sure an unread byte is in the block; false at the end marker.
inline bool FillBlock(TextFileInsides& file) {
  // Most calls find their byte in the block already.
  return (file.state == TextFileState::kReading &&
          file.block_position < file.block_length) ||
         ReadNextBlock(file);
}

// Appends the bytes up to the next line stop or the end of the file, but no
// more than makes `line` `limit` bytes long.
void AppendRestOfLine(TextFileInsides& file, std::string& line,
                      std::size_t limit) {
  while (line.size() < limit && FillBlock(file)) {
    const std::size_t stop =
        FindLineStopInBlock(file.block.get(), file.block_length,
                            file.block_position, file.stop_window);
    const std::size_t take =
        std::min(stop - file.block_position, limit - line.size());
    line.append(file.block.get() + file.block_position, take);
    file.block_position += take;
    if (file.block_position != file.block_length) return;
  }
}

// Moves to the next line stop or the end of the file.
void PassRestOfLine(TextFileInsides& file) {
  while (FillBlock(file)) {
    file.block_position =
        FindLineStopInBlock(file.block.get(), file.block_length,
                            file.block_position, file.stop_window);
    if (file.block_position != file.block_length) return;
  }
}

// Takes characters up to and with the next CR, and an LF right after it, or
// a lone LF; stops at the end marker. Never inlined, so SkipLineEnd stays
// small enough to be.
__attribute__((noinline)) void TakeLineEnd(TextFileInsides& file) {
  PassRestOfLine(file);
  for (int c = PeekCharacter(file); c != kEndMarker; c = PeekCharacter(file)) {
    TakePeekedCharacter(file);
    if (c == kLf) return;
    if (c == kCr) {
      if (PeekCharacter(file) == kLf) TakePeekedCharacter(file);
      return;
    }
  }
}

}  // namespace

int PeekCharacter(TextFileInsides& file) {
  if (!FillBlock(file)) return kEndMarker;
  return static_cast<unsigned char>(file.block[file.block_position]);
}

void TakePeekedCharacter(TextFileInsides& file) { ++file.block_position; }

std::int32_t ReadNumber(TextFile& text_file) {
  TextFileInsides& file = text_file.insides();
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

std::string_view ReadTextLine(TextFile& text_file, std::string& gathered,
                              std::size_t limit) {
  TextFileInsides& file = text_file.insides();
  if (!FillBlock(file)) return {};
  const std::size_t start = file.block_position;
  const std::size_t stop = FindLineStopInBlock(
      file.block.get(), file.block_length, start, file.stop_window);
  // With the line stop and the byte after it in the block, SkipLineEnd
  // takes the line end without reading another block over the line.
  if (file.block_length - stop >= 2) {
    file.block_position = stop;
    return std::string_view(file.block.get() + start, stop - start);
  }
  gathered.clear();
  AppendRestOfLine(file, gathered, limit);
  return gathered;
}

void ReadRestOfLine(TextFile& text_file, std::string& line) {
  TextFileInsides& file = text_file.insides();
  AppendRestOfLine(file, line, std::string::npos);
}

void SkipLineEnd(TextFile& text_file) {
  TextFileInsides& file = text_file.insides();
  // The usual line end, CR LF, whole in the block.
  if (file.state == TextFileState::kReading &&
      file.block_length - file.block_position >= 2 &&
      file.block[file.block_position] == kCr &&
      file.block[file.block_position + 1] == kLf) {
    file.block_position += 2;
    return;
  }
  TakeLineEnd(file);
}

bool AtEndOfFile(TextFile& file) {
  return PeekCharacter(file.insides()) == kEndMarker;
}

void SkipByteOrderMark(TextFile& text_file) {
  TextFileInsides& file = text_file.insides();
  static const char kBom[] = "\xEF\xBB\xBF";
  if (PeekCharacter(file) == kEndMarker || !file.in_first_block ||
      file.block_position != 0) {
    return;
  }
  if (file.block_length >= 3 && std::memcmp(file.block.get(), kBom, 3) == 0) {
    file.block_position = 3;
  }
}

bool PassEndMarker(TextFile& text_file) {
  TextFileInsides& file = text_file.insides();
  if (file.state != TextFileState::kReading || !FillBlock(file) ||
      file.block[file.block_position] != kEndMarker) {
    return false;
  }
  ++file.block_position;
  return true;
}
