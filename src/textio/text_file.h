#ifndef DRAVONE_TEXTIO_TEXT_FILE_H_
#define DRAVONE_TEXTIO_TEXT_FILE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "textio/line_scan.h"

// A text file read or written byte for byte, without any translation.
// Failing operations store an error number in the pending I/O error
// (textio/io_error.h) and carry on; callers check where they need to.

// Byte 26, and what every read yields at the end of the file.
constexpr int kEndMarker = 26;

struct TextFile {
  enum class State { kClosed, kReading, kWriting };

  static constexpr std::size_t kReadBlockSize = 64 * 1024;
  static constexpr std::size_t kWriteBufferSize = 128;

  State state = State::kClosed;
  std::string name;
  platform::FileHandle handle = 0;

  // Reading: the block read last and the position in it.
  std::unique_ptr<char[]> block;
  std::size_t block_position = 0;
  std::size_t block_length = 0;
  bool in_first_block = false;
  bool end_of_file_met = false;
  LineStopWindow stop_window;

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

void WriteNumber(TextFile& file, std::int32_t value);
void WriteCharacter(TextFile& file, char c);
void WriteLineEnd(TextFile& file);

#endif  // DRAVONE_TEXTIO_TEXT_FILE_H_
