#ifndef DRAVONE_TEXTIO_PASS_OVER_LINES_H_
#define DRAVONE_TEXTIO_PASS_OVER_LINES_H_

#include <cstddef>
#include <cstdint>

#include "textio/line_ends.h"
#include "textio/text_file.h"

// For a reader that passes over most lines of a file where they lie in the
// block read last, without a call for each line.

// The block read last as PassOverLines looks at it: its bytes, its line
// ends (textio/line_ends.h) and the read position. `last`: the block's
// last byte, or its first byte 26 when that comes before. All 0 when the
// file is not open for reading. `ahead`: how far after a byte of this
// block the same byte of the next block lies, when it lies in memory
// already (a mapped file); else 0.
struct LinesInPlace {
  const char* bytes = nullptr;
  const std::uint64_t* line_ends = nullptr;
  std::size_t position = 0;
  std::size_t last = 0;
  std::size_t ahead = 0;
};

LinesInPlace ViewLinesInPlace(TextFile& file);
// Moves the read position to `position` in the same block: the start of a
// line, after the lines passed over.
void PassLinesTo(TextFile& file, std::size_t position);

// Passes over the lines that lie whole in the block read last, each with
// its line end as ReadTextLine and SkipLineEnd take them, while
// `of_no_interest(head)` is true of them; stops, leaving it unread, at the
// first line that is shorter than `min_length`, whose line end reaches the
// block's `last` byte, or that is of interest. `head` is the line's first
// byte; 16 bytes can be read from it, those past the line meaning nothing.
// No file call, no error: only lines already read are looked at.
template <typename Filter>
void PassOverLines(TextFile& file, std::size_t min_length,
                   Filter of_no_interest) {
  const LinesInPlace block = ViewLinesInPlace(file);
  std::size_t position = block.position;
  if (position >= block.last) return;
  // The marks from the position on: one a line, on the last byte of its
  // line end; the next line starts right after it. The block's end is
  // marked.
  const std::uint64_t* word = block.line_ends + position / 64;
  std::size_t word_start = position / 64 * 64;
  std::uint64_t marks = *word & (~std::uint64_t{0} << (position % 64));
  for (;;) {
    while (marks == 0) {
      marks = *++word;
      word_start += 64;
      // The next block of a mapped file is brought from memory while the
      // lines of this one are looked at, instead of when it is marked: a
      // word of marks is a cache line of bytes.
      __builtin_prefetch(block.bytes + word_start + block.ahead);
    }
    const std::size_t end =
        word_start + static_cast<std::size_t>(__builtin_ctzll(marks));
    // A line end at the block's last byte may be a CR whose LF comes in the
    // next block; a byte 26 ends the reading; a line end of two bytes
    // leaves its text one shorter.
    const bool stop = (end >= block.last) | (end - position <= min_length) |
                      !of_no_interest(block.bytes + position);
    if (stop) break;
    position = end + 1;
    marks &= marks - 1;
  }
  PassLinesTo(file, position);
}

#endif  // DRAVONE_TEXTIO_PASS_OVER_LINES_H_
