#ifndef DRAVONE_TEXTIO_TEXT_FILE_INSIDES_H_
#define DRAVONE_TEXTIO_TEXT_FILE_INSIDES_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "textio/line_ends.h"
#include "textio/text_file.h"
#include "textio/utf16_to_utf8.h"

// What the text-file layer keeps of one file object; no caller of the
// layer sees it.

// Byte 26, and what every read yields at the end of the file.
constexpr int kEndMarker = 26;

struct TextFile::Insides {
  // A block of UTF-16 grows as it is turned into UTF-8.
  static constexpr std::size_t kBlockCapacity =
      Utf16ToUtf8::MaxOutput(kTextReadBlockSize) +
      Utf16ToUtf8::kMaxFinishOutput;
  static constexpr std::size_t kWriteBufferSize = 128;
  // A mapped file is seen a stretch of 64 blocks at a time, in a view that
  // holds the next block too: the bytes after the last one that the
  // marking reads, and those read ahead.
  static constexpr std::size_t kViewLength = 65 * kTextReadBlockSize;

  explicit Insides(platform::Files& raw_files) : files(raw_files) {}

  platform::Files& files;
  TextFileState state = TextFileState::kClosed;
  std::string name;
  platform::FileHandle handle = 0;

  // Reading: the block read last, its line ends and the position in it.
  // The block lies in `buffer`, or in the view of a mapped file; either way
  // kLineEndOverread bytes after it can be read. The buffers are
  // kBlockCapacity long, and kLineEndOverread more.
  std::unique_ptr<char[]> buffer;
  const char* block = nullptr;
  std::unique_ptr<std::uint64_t[]> line_ends;
  std::size_t block_position = 0;
  std::size_t block_length = 0;
  // The block's last byte, or its first byte 26 when that comes before.
  std::size_t block_last = 0;
  bool in_first_block = false;
  bool end_of_file_met = false;
  // A mapped file: its view, where the view starts in the file, and where
  // the next block starts in the view.
  platform::FileView view;
  std::uint64_t view_start = 0;
  std::size_t view_offset = 0;
  // Reading UTF-16: the converter and the bytes read for it.
  std::optional<Utf16ToUtf8> utf16;
  std::unique_ptr<char[]> utf16_bytes;

  // Writing: bytes waiting to be written.
  char waiting[kWriteBufferSize];
  std::size_t waiting_count = 0;
};

using TextFileInsides = TextFile::Insides;

// The one source of characters of a file open for reading: the next byte,
// or kEndMarker at the end of the file, at a byte 26, after a failed read
// (stored) and on a file not open for reading (104 stored). Peeking leaves
// the character for the next operation.
int PeekCharacter(TextFileInsides& file);
void TakePeekedCharacter(TextFileInsides& file);

#endif  // DRAVONE_TEXTIO_TEXT_FILE_INSIDES_H_
