#ifndef DRAVONE_TEXTIO_LINE_SCAN_H_
#define DRAVONE_TEXTIO_LINE_SCAN_H_

#include <cstddef>
#include <cstdint>

// A line stop is a byte that ends the text of a line: CR, LF or byte 26.

// The first line stop in [begin, end), or `end` when there is none.
const char* FindLineStop(const char* begin, const char* end);

constexpr std::size_t kLineStopWindowSize = 64;

// Which of the 64 bytes from `p` are line stops: bit i for p[i].
std::uint64_t LineStopBits(const char* p);

// The line stops of 64 bytes of a block, kept from one line to the next:
// bit i for the byte at end - 64 + i. Each 64 bytes are looked at once
// however many lines they hold, and the next line's search need not wait
// for a load of its start. A window with end 0 holds nothing; empty it
// whenever the block's bytes change.
struct LineStopWindow {
  std::uint64_t bits = 0;
  std::size_t end = 0;
};

// The whole search of FindLineStopInBlock, whatever the window holds: what
// its inline part leaves when the window has no line stop at or after
// `from`.
std::size_t FindLineStopPastWindow(const char* block, std::size_t length,
                                   std::size_t from, LineStopWindow& window);

// The offset of the first line stop at or after `from` among the block's
// `length` bytes, or `length` when there is none.
inline std::size_t FindLineStopInBlock(const char* block, std::size_t length,
                                       std::size_t from,
                                       LineStopWindow& window) {
  // Inline for the usual case: a short line ends in the window in which the
  // line before it ended.
  if (from < window.end && window.end - from <= kLineStopWindowSize) {
    const std::uint64_t ahead =
        window.bits >> (kLineStopWindowSize - (window.end - from));
    if (ahead != 0) return from + __builtin_ctzll(ahead);
  }
  return FindLineStopPastWindow(block, length, from, window);
}

#endif  // DRAVONE_TEXTIO_LINE_SCAN_H_
