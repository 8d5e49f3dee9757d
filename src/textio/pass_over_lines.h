#ifndef DRAVONE_TEXTIO_PASS_OVER_LINES_H_
#define DRAVONE_TEXTIO_PASS_OVER_LINES_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "textio/line_ends.h"
#include "textio/text_file.h"

// For a reader that passes over most lines of a file where they lie in the
// block read last, without a call for each line.

// The block read last as PassOverLines looks at it: its bytes, its line
// ends (textio/line_ends.h; 8 bytes of marks can be read from the one that
// holds any byte's mark) and the read position. `last`: the block's last
// byte, or its first byte 26 when that comes before. All 0 when the file
// is not open for reading.
struct LinesInPlace {
  const char* bytes = nullptr;
  const std::uint64_t* line_ends = nullptr;
  std::size_t position = 0;
  std::size_t last = 0;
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
  // Bit i of a word of marks is then bit i % 8 of its byte i / 8.
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);
  const char* const marks = reinterpret_cast<const char*>(block.line_ends);
  // The end of the line that starts at `start`, from the 8 bytes of marks
  // read where it starts: no branch on the end of a word of marks, which
  // lines of random lengths make a guess about every other word.
  const auto line_end = [&](std::size_t start) {
    std::uint64_t near;
    std::memcpy(&near, marks + start / 8, sizeof near);
    near >>= start % 8;
    return near != 0 ? start + static_cast<unsigned>(__builtin_ctzll(near))
                     : NextLineEnd(block.line_ends, start);
  };
  // For a line that ends before the block's last byte. A line end of two
  // bytes leaves its text one shorter.
  const auto passes_within = [&](std::size_t start, std::size_t end) {
    return (end - start > min_length) & of_no_interest(block.bytes + start);
  };
  // A line end at the block's last byte may be a CR whose LF comes in the
  // next block; a byte 26 ends the reading.
  const auto passes = [&](std::size_t start, std::size_t end) {
    return (end < block.last) & passes_within(start, end);
  };
  // Passes over the lines from `start` up to `limit`, the start of a line
  // after them; gives where it stopped.
  const auto pass_up_to = [&](std::size_t start, std::size_t limit) {
    while (start < limit) {
      const std::size_t end = line_end(start);
      if (!passes_within(start, end)) break;
      start = end + 1;
    }
    return start;
  };
  // Each line's end is read where the line before ends: a wait for memory
  // at each line. Three runs of lines, from the position and from the
  // lines after a third and after two thirds of the rest, are followed at
  // once, so that their waits overlap. A line that stops a run is stopped
  // at once the runs before it have reached it.
  const std::size_t third_of_rest = (block.last - position) / 3;
  const std::size_t second_from =
      NextLineEnd(block.line_ends, position + third_of_rest) + 1;
  const std::size_t third_from =
      NextLineEnd(block.line_ends, position + 2 * third_of_rest) + 1;
  if (second_from < third_from && third_from < block.last) {
    std::size_t second = second_from;
    std::size_t third = third_from;
    for (;;) {
      const std::size_t end = line_end(position);
      const std::size_t second_end = line_end(second);
      const std::size_t third_end = line_end(third);
      // Only the third run reaches the block's last byte.
      if (!(passes_within(position, end) & passes_within(second, second_end) &
            passes(third, third_end))) {
        break;
      }
      position = end + 1;
      second = second_end + 1;
      third = third_end + 1;
      if ((position == second_from) | (second == third_from)) break;
    }
    // The rest of each run alone, in order.
    position = pass_up_to(position, second_from);
    if (position == second_from) position = pass_up_to(second, third_from);
    if (position != third_from) {
      PassLinesTo(file, position);
      return;
    }
    position = third;
  }
  for (;;) {
    const std::size_t end = line_end(position);
    if (!passes(position, end)) break;
    position = end + 1;
  }
  PassLinesTo(file, position);
}

#endif  // DRAVONE_TEXTIO_PASS_OVER_LINES_H_
