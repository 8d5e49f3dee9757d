#ifndef DRAVONE_TEXTIO_TEXT_FILE_H_
#define DRAVONE_TEXTIO_TEXT_FILE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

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
// Reads up to the next line end or the end of the file into `line`,
// reusing its storage.
void ReadTextLine(TextFile& file, std::string& line);
std::string ReadTextLine(TextFile& file);
void SkipLineEnd(TextFile& file);
bool AtEndOfFile(TextFile& file);
// Passes over a UTF-8 byte-order mark at the very start of the file.
void SkipByteOrderMark(TextFile& file);

void WriteNumber(TextFile& file, std::int32_t value);
void WriteCharacter(TextFile& file, char c);
void WriteLineEnd(TextFile& file);

#endif  // DRAVONE_TEXTIO_TEXT_FILE_H_
