#ifndef DRAVONE_CHECK_LIST_READER_H_
#define DRAVONE_CHECK_LIST_READER_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "textio/text_file.h"

// Reads a reminder list line by line with the program's own text layer and
// in the program's order of calls, in pieces of bounded size, so a line is
// held whole only by a caller that wants it whole.
class ListReader {
 public:
  // A line's first piece holds at least this many bytes, or the whole line.
  static constexpr std::size_t kPieceSize = 64 * 1024;

  explicit ListReader(platform::Files& files);
  ~ListReader();
  ListReader(const ListReader&) = delete;
  ListReader& operator=(const ListReader&) = delete;

  // Opens the list as the program does; 0 or the error number.
  int Open(const std::string& name);

  // Moves to the next line and gives its first piece, valid until the next
  // call. False at the end of the list, or when a read failed (error()).
  bool NextLine(std::string_view* first_piece);
  // The next piece of the line; empty at its end.
  std::string_view NextPiece();
  // Passes over the rest of the line and its line end, as the program does
  // before it checks for a failed read: false when one failed (error()),
  // and the line then counts for nothing.
  bool EndLine();
  // The line NextLine moved to last, from 1.
  std::size_t line_number() const { return line_number_; }
  // 0, or the error number of the read that stopped the reading.
  int error() const { return error_; }

  struct EndMarker {
    // The line where a byte 26 ended the reading; 0 when the file ended.
    std::size_t line = 0;
    // The lines after it that hold anything: the rest of its own line
    // counts as one.
    std::size_t lines_after = 0;
  };
  // Once NextLine has given false without an error: what a byte 26 that
  // ended the reading left unread.
  EndMarker FindEndMarker();

 private:
  TextFile file_;
  std::string gathered_;
  std::size_t line_number_ = 0;
  bool in_line_ = false;
  // The last line ended at the end marker rather than at a line end.
  bool last_line_unended_ = false;
  int error_ = 0;
};

#endif  // DRAVONE_CHECK_LIST_READER_H_
