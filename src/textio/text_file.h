#ifndef DRAVONE_TEXTIO_TEXT_FILE_H_
#define DRAVONE_TEXTIO_TEXT_FILE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"

// A text file read or written byte for byte, without any translation, over
// the raw file calls it is given. Failing operations store an error number
// in the pending I/O error (textio/io_error.h) and carry on; callers check
// where they need to.

// Files are read in blocks of this size, each with a read of its own: a
// file that changes while it is read is read on as it then stands.
inline constexpr std::size_t kTextReadBlockSize = 64 * 1024;

enum class TextFileState { kClosed, kReading, kWriting };

// One file object; it may serve several files in turn. A new one is closed.
class TextFile {
 public:
  explicit TextFile(platform::Files& files);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // What the layer keeps of the file, defined and used in text_file.cc
  // alone.
  struct Insides;

 private:
  friend Insides& InsidesOf(TextFile& file);
  friend const Insides& InsidesOf(const TextFile& file);

  std::unique_ptr<Insides> insides_;
};

TextFileState StateOf(const TextFile& file);
// How many of the bytes read from the file are held and not taken yet.
std::size_t BytesHeldUntaken(const TextFile& file);

void OpenForReading(TextFile& file, const std::string& name);
// Creates the file, or writes over an existing one from its start; the
// close cuts off what is left of its old bytes, so a kill or a full disk
// on the way leaves an old whole text or the new one, never an empty file.
void CreateForWriting(TextFile& file, const std::string& name);
void CloseTextFile(TextFile& file);

// True for an existing readable file that is not a directory. Clears the
// pending I/O error.
bool ProbeFile(platform::Files& files, const std::string& name);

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
// When a byte 26 ended the reading, passes over it so what follows can be
// read, and gives true; false at the true end of the file, after a failed
// read, and on a file not open for reading. For the list checker, which
// counts what the program never reads.
bool PassEndMarker(TextFile& file);

void WriteNumber(TextFile& file, std::int32_t value);
void WriteCharacter(TextFile& file, char c);
void WriteLineEnd(TextFile& file);

#endif  // DRAVONE_TEXTIO_TEXT_FILE_H_
