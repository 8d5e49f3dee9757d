#ifndef DRAVONE_TEXTIO_TEXT_FILE_H_
#define DRAVONE_TEXTIO_TEXT_FILE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "textio/line_ends.h"
#include "textio/utf16_to_utf8.h"

// A text file read or written byte for byte, without any translation.
// Failing operations store an error number in the pending I/O error
// (textio/io_error.h) and carry on; callers check where they need to.

// Byte 26, and what every read yields at the end of the file.
constexpr int kEndMarker = 26;

struct TextFile {
  enum class State { kClosed, kReading, kWriting };

  static constexpr std::size_t kReadBlockSize = 64 * 1024;
  // A block of UTF-16 grows as it is turned into UTF-8.
  static constexpr std::size_t kBlockCapacity =
      Utf16ToUtf8::MaxOutput(kReadBlockSize) + Utf16ToUtf8::kMaxFinishOutput;
  static constexpr std::size_t kWriteBufferSize = 128;

  State state = State::kClosed;
  std::string name;
  platform::FileHandle handle = 0;

  // Reading: the block read last, its line stops and the position in it.
  // The block's buffers are kBlockCapacity long, and kLineEndOverread more.
  std::unique_ptr<char[]> block;
  std::unique_ptr<std::uint64_t[]> line_ends;
  std::size_t block_position = 0;
  std::size_t block_length = 0;
  bool in_first_block = false;
  bool end_of_file_met = false;
  // Reading UTF-16: the converter and the bytes read for it.
  std::optional<Utf16ToUtf8> utf16;
  std::unique_ptr<char[]> utf16_bytes;

  // Writing: bytes waiting to be written.
  char waiting[kWriteBufferSize];
  std::size_t waiting_count = 0;
};

void OpenForReading(TextFile& file, const std::string& name);
void CreateForWriting(TextFile& file, const std::string& name);
void CloseTextFile(TextFile& file);

// True for an existing readable file that is not a directory. Clears the
// pending I/O error.
bool ProbeFile(const std::string& name);

std::int32_t ReadNumber(TextFile& file);
// Reads up to the next line end or the end of the file. The line is seen in
// place in the file's block when it lies there whole, else gathered into
// `gathered`; either way it stays valid through a SkipLineEnd that follows,
// until the next other read of the file. A line that has to be gathered
// stops at `limit` bytes, its rest left unread for ReadRestOfLine or
// SkipLineEnd, so a line nobody needs whole is never held whole.
std::string_view ReadTextLine(TextFile& file, std::string& gathered,
                              std::size_t limit = std::string::npos);
// Appends the rest of a line cut at ReadTextLine's limit; nothing when the
// line was read whole.
void ReadRestOfLine(TextFile& file, std::string& line);
void SkipLineEnd(TextFile& file);
bool AtEndOfFile(TextFile& file);
// Passes over a UTF-8 byte-order mark at the very start of the file.
void SkipByteOrderMark(TextFile& file);
// Reads the file by the byte-order mark it starts with, if any. Call it
// right after OpenForReading. After UTF-16's, FF FE (little-endian) or
// FE FF (big-endian), the rest of the file is read as UTF-16 and given as
// UTF-8, a block at a time, so every other operation reads the converted
// text; UTF-8's is then passed over as SkipByteOrderMark does. A file
// without a mark reads byte for byte. The mark is looked for in the first
// block read, which a file on disk gives whole.
void ReadByByteOrderMark(TextFile& file);

// Passes over the lines that lie whole in the block read last, each with
// its line end as ReadTextLine and SkipLineEnd take them, while
// `of_no_interest(head)` is true of them; stops, leaving it unread, at the
// first line that is shorter than `min_length`, ends at or past the block's
// end, ends the file, or is of interest. `head` is the line's first byte;
// 16 bytes can be read from it, those past the line meaning nothing. No
// file call, no error: only lines already read are looked at.
template <typename Filter>
void PassOverLines(TextFile& file, std::size_t min_length,
                   Filter of_no_interest);

void WriteNumber(TextFile& file, std::int32_t value);
void WriteCharacter(TextFile& file, char c);
void WriteLineEnd(TextFile& file);

template <typename Filter>
void PassOverLines(TextFile& file, std::size_t min_length,
                   Filter of_no_interest) {
  if (file.state != TextFile::State::kReading) return;
  const char* const block = file.block.get();
  const std::uint64_t* const ends = file.line_ends.get();
  const std::size_t length = file.block_length;
  std::size_t position = file.block_position;
  // The marks from the position on: one a line, each line's end its last
  // byte; the next line starts right after it. The block's end is marked.
  std::size_t word = position / 64;
  std::uint64_t marks = ends[word] & (~std::uint64_t{0} << (position % 64));
  for (;;) {
    while (marks == 0) marks = ends[++word];
    const std::size_t end =
        word * 64 + static_cast<std::size_t>(__builtin_ctzll(marks));
    // A line end at the block's last byte may be a CR whose LF comes in the
    // next block; a line end of two bytes leaves its text one shorter.
    if (end + 1 >= length || end - position <= min_length ||
        block[end] == kEndMarker || !of_no_interest(block + position)) {
      break;
    }
    position = end + 1;
    marks &= marks - 1;
  }
  file.block_position = position;
}

#endif  // DRAVONE_TEXTIO_TEXT_FILE_H_
