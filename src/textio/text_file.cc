#include "textio/text_file.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "textio/convert_integer.h"
#include "textio/io_error.h"
#include "textio/line_ends.h"
#include "textio/pass_over_lines.h"
#include "textio/utf16_to_utf8.h"

// What the layer keeps of one file object; nothing outside this file sees
// it.
struct TextFile::Insides {
  // A block of UTF-16 grows as it is turned into UTF-8.
  static constexpr std::size_t kBlockCapacity =
      Utf16ToUtf8::MaxOutput(kTextReadBlockSize) +
      Utf16ToUtf8::kMaxFinishOutput;
  static constexpr std::size_t kWriteBufferSize = 128;

  explicit Insides(platform::Files& raw_files) : files(raw_files) {}

  platform::Files& files;
  TextFileState state = TextFileState::kClosed;
  std::string name;
  platform::FileHandle handle = 0;

  // Reading: the block read last, its line ends and the position in it.
  // The block lies in `buffer`, and kLineEndOverread bytes after it can be
  // read. The buffers are kBlockCapacity long, and kLineEndOverread more.
  std::unique_ptr<char[]> buffer;
  const char* block = nullptr;
  std::unique_ptr<std::uint64_t[]> line_ends;
  std::size_t block_position = 0;
  std::size_t block_length = 0;
  // The block's last byte, or its first byte 26 when that comes before.
  std::size_t block_last = 0;
  bool in_first_block = false;
  bool end_of_file_met = false;
  // Reading UTF-16: the converter and the bytes read for it.
  std::optional<Utf16ToUtf8> utf16;
  std::unique_ptr<char[]> utf16_bytes;

  // Writing: bytes waiting to be written, and whether a write of them
  // failed since the file was opened.
  char waiting[kWriteBufferSize];
  std::size_t waiting_count = 0;
  bool write_failed = false;
};

TextFile::Insides& InsidesOf(TextFile& file) { return *file.insides_; }
const TextFile::Insides& InsidesOf(const TextFile& file) {
  return *file.insides_;
}

namespace {

using TextFileInsides = TextFile::Insides;

// Byte 26, and what every read yields at the end of the file.
constexpr int kEndMarker = 26;

// The one source of characters of a file open for reading: the next byte,
// or kEndMarker at the end of the file, at a byte 26, after a failed read
// (stored) and on a file not open for reading (104 stored). Peeking leaves
// the character for the next operation.
int PeekCharacter(TextFileInsides& file);
void TakePeekedCharacter(TextFileInsides& file);

}  // namespace

namespace {

// Writes the bytes waiting in the buffer and empties it; gives the error
// number of a failed write, else 0.
int WriteOutWaitingBytes(TextFileInsides& file) {
  if (file.waiting_count == 0) return 0;
  const int error =
      file.files.Write(file.handle, file.waiting, file.waiting_count);
  file.waiting_count = 0;
  if (error != 0) file.write_failed = true;
  return error;
}

using OpenCall = int (platform::Files::*)(const std::string&,
                                          platform::FileHandle*);

// Closes the file if it is open, then opens `name` with `open`, a raw file
// call. False, with the error stored and the file closed, when that fails.
bool Reopen(TextFile& text_file, const std::string& name, OpenCall open) {
  TextFileInsides& file = InsidesOf(text_file);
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

TextFile::~TextFile() = default;

TextFileState StateOf(const TextFile& file) { return InsidesOf(file).state; }

std::size_t BytesHeldUntaken(const TextFile& text_file) {
  const TextFileInsides& file = InsidesOf(text_file);
  return file.block_length - file.block_position;
}

void OpenForReading(TextFile& text_file, const std::string& name) {
  if (!Reopen(text_file, name, &platform::Files::OpenForReading)) return;
  TextFileInsides& file = InsidesOf(text_file);
  if (!file.buffer) {
    file.buffer.reset(
        new char[TextFileInsides::kBlockCapacity + kLineEndOverread]);
    // One word more: the marks are also read 8 bytes at a time from the
    // byte of any line's start (textio/pass_over_lines.h).
    file.line_ends.reset(
        new std::uint64_t[LineEndWords(TextFileInsides::kBlockCapacity) + 1]());
  }
  file.utf16.reset();
  file.state = TextFileState::kReading;
  file.block_position = 0;
  file.block_length = 0;
  file.in_first_block = true;
  file.end_of_file_met = false;
}

void CreateForWriting(TextFile& text_file, const std::string& name) {
  if (!Reopen(text_file, name, &platform::Files::CreateForWriting)) return;
  TextFileInsides& file = InsidesOf(text_file);
  file.state = TextFileState::kWriting;
  file.waiting_count = 0;
  file.write_failed = false;
}

void CloseTextFile(TextFile& text_file) {
  TextFileInsides& file = InsidesOf(text_file);
  switch (file.state) {
    case TextFileState::kClosed:
      StoreIoError(103);
      return;
    case TextFileState::kWriting:
      if (const int error = WriteOutWaitingBytes(file); error != 0) {
        StoreIoError(error);
        return;
      }
      // The old bytes that the new ones did not cover go last: until here
      // the file held an old whole text, then the new one followed by
      // leftovers a reader never reaches. After a failed write the new text
      // is not whole, and what the old one left is kept.
      if (!file.write_failed) {
        if (const int error = file.files.EndHere(file.handle); error != 0) {
          StoreIoError(error);
        }
      }
      break;
    case TextFileState::kReading:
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
  TextFileInsides& file = InsidesOf(text_file);
  if (!OpenForWritingOrStore(file)) return;
  for (const char c : std::to_string(value)) PutByte(file, c);
}

void WriteCharacter(TextFile& text_file, char c) {
  TextFileInsides& file = InsidesOf(text_file);
  if (!OpenForWritingOrStore(file)) return;
  PutByte(file, c);
}

void WriteLineEnd(TextFile& text_file) {
  TextFileInsides& file = InsidesOf(text_file);
  if (!OpenForWritingOrStore(file)) {
    if (file.state == TextFileState::kClosed) StoreIoError(103);
    return;
  }
  PutByte(file, 13);
  PutByte(file, 10);
}

namespace {

constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr std::size_t kMaxTokenLength = 32;

// Makes the `length` bytes in the buffer the block to read, the bytes the
// marking reads past them set, so that what it reads there is known.
void TakeNewBlock(TextFileInsides& file, std::size_t length) {
  char* const bytes = file.buffer.get();
  std::memset(bytes + length, 0, kLineEndOverread);
  file.block = bytes;
  file.block_position = 0;
  file.block_length = length;
  const std::size_t end_marker =
      MarkLineEnds(bytes, length, file.line_ends.get());
  file.block_last = length == 0 ? 0 : std::min(end_marker, length - 1);
}

// The next block, read into the buffer.
int ReadPlainBlock(TextFileInsides& file, std::size_t* got) {
  const int error =
      file.files.Read(file.handle, file.buffer.get(), kTextReadBlockSize, got);
  if (error == 0 && *got != 0) TakeNewBlock(file, *got);
  return error;
}

// Reads UTF-16 bytes and turns them into the next block of UTF-8; `*got`
// is 0 at the end of the file. Reads again while what was read gives no
// whole character yet.
int ReadUtf16Block(TextFileInsides& file, std::size_t* got) {
  for (;;) {
    std::size_t read = 0;
    const int error = file.files.Read(file.handle, file.utf16_bytes.get(),
                                      kTextReadBlockSize, &read);
    if (error != 0) return error;
    *got = read == 0 ? file.utf16->Finish(file.buffer.get())
                     : file.utf16->Convert(file.utf16_bytes.get(), read,
                                           file.buffer.get());
    if (*got != 0) TakeNewBlock(file, *got);
    if (read == 0 || *got != 0) return 0;
  }
}

// Reads the next block once the block is used up; false at the end marker.
bool ReadNextBlock(TextFileInsides& file) {
  if (file.state != TextFileState::kReading) {
    StoreIoError(104);
    return false;
  }
  if (file.end_of_file_met) return false;
  std::size_t got = 0;
  const bool first = file.block_length == 0;
  const int error =
      file.utf16 ? ReadUtf16Block(file, &got) : ReadPlainBlock(file, &got);
  if (error != 0) {
    StoreIoError(error);
    return false;
  }
  if (got == 0) {
    file.end_of_file_met = true;
    return false;
  }
  file.in_first_block = first;
  return true;
}

// The first line stop at or after the position, or the block's length.
std::size_t NextStop(const TextFileInsides& file) {
  return NextLineStop(file.block, file.block_length, file.line_ends.get(),
                      file.block_position);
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
    const std::size_t stop = NextStop(file);
    const std::size_t take =
        std::min(stop - file.block_position, limit - line.size());
    line.append(file.block + file.block_position, take);
    file.block_position += take;
    if (file.block_position != file.block_length) return;
  }
}

// Moves to the next line stop or the end of the file.
void PassRestOfLine(TextFileInsides& file) {
  while (FillBlock(file)) {
    file.block_position = NextStop(file);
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

// The first block read holds UTF-16: from here on the file is converted.
// The block's bytes after the mark become the first to convert.
void StartReadingUtf16(TextFileInsides& file, Utf16ToUtf8::ByteOrder order) {
  file.utf16.emplace(order);
  if (!file.utf16_bytes) {
    file.utf16_bytes.reset(
        new char[TextFileInsides::kBlockCapacity + kLineEndOverread]);
  }
  // The block moves to the UTF-16 bytes, where it is read once.
  std::swap(file.buffer, file.utf16_bytes);
  const std::size_t length = file.utf16->Convert(
      file.utf16_bytes.get() + 2, file.block_length - 2, file.buffer.get());
  TakeNewBlock(file, length);
}

int PeekCharacter(TextFileInsides& file) {
  if (!FillBlock(file)) return kEndMarker;
  return static_cast<unsigned char>(file.block[file.block_position]);
}

void TakePeekedCharacter(TextFileInsides& file) { ++file.block_position; }

}  // namespace

std::int32_t ReadNumber(TextFile& text_file) {
  TextFileInsides& file = InsidesOf(text_file);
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
  TextFileInsides& file = InsidesOf(text_file);
  if (!FillBlock(file)) return {};
  const std::size_t start = file.block_position;
  const std::size_t stop = NextStop(file);
  // With the line stop and the byte after it in the block, SkipLineEnd
  // takes the line end without reading another block over the line.
  if (file.block_length - stop >= 2) {
    file.block_position = stop;
    return std::string_view(file.block + start, stop - start);
  }
  gathered.clear();
  AppendRestOfLine(file, gathered, limit);
  return gathered;
}

void ReadRestOfLine(TextFile& text_file, std::string& line) {
  TextFileInsides& file = InsidesOf(text_file);
  AppendRestOfLine(file, line, std::string::npos);
}

void SkipLineEnd(TextFile& text_file) {
  TextFileInsides& file = InsidesOf(text_file);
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
  return PeekCharacter(InsidesOf(file)) == kEndMarker;
}

void SkipByteOrderMark(TextFile& text_file) {
  TextFileInsides& file = InsidesOf(text_file);
  static const char kBom[] = "\xEF\xBB\xBF";
  if (PeekCharacter(file) == kEndMarker || !file.in_first_block ||
      file.block_position != 0) {
    return;
  }
  if (file.block_length >= 3 && std::memcmp(file.block, kBom, 3) == 0) {
    file.block_position = 3;
  }
}

void ReadByByteOrderMark(TextFile& text_file) {
  TextFileInsides& file = InsidesOf(text_file);
  if (PeekCharacter(file) != kEndMarker && file.in_first_block &&
      file.block_position == 0 && file.block_length >= 2) {
    const char* const block = file.block;
    if (block[0] == '\xFF' && block[1] == '\xFE') {
      StartReadingUtf16(file, Utf16ToUtf8::ByteOrder::kLittleEndian);
    } else if (block[0] == '\xFE' && block[1] == '\xFF') {
      StartReadingUtf16(file, Utf16ToUtf8::ByteOrder::kBigEndian);
    }
  }
  SkipByteOrderMark(text_file);
}

LinesInPlace ViewLinesInPlace(TextFile& text_file) {
  const TextFileInsides& file = InsidesOf(text_file);
  if (file.state != TextFileState::kReading) return {};
  return {file.block, file.line_ends.get(), file.block_position,
          file.block_last};
}

void PassLinesTo(TextFile& text_file, std::size_t position) {
  InsidesOf(text_file).block_position = position;
}

bool PassEndMarker(TextFile& text_file) {
  TextFileInsides& file = InsidesOf(text_file);
  if (file.state != TextFileState::kReading || !FillBlock(file) ||
      file.block[file.block_position] != kEndMarker) {
    return false;
  }
  ++file.block_position;
  return true;
}
