#ifndef DRAVONE_TEXTIO_LINE_STOPS_H_
#define DRAVONE_TEXTIO_LINE_STOPS_H_

#include <cstddef>
#include <cstdint>

// A line stop is a byte that ends the text of a line: CR, LF or byte 26.
// A block's line stops are found once, as soon as it is read, and kept as
// one bit a byte: bit i of word w for the block's byte 64 w + i. The lines
// of the block are then found from these bits alone.

// The words that hold the marks of a block of `length` bytes.
constexpr std::size_t LineStopWords(std::size_t length) {
  return length / 64 + 1;
}

// How far past a block's end MarkLineStops reads: the buffer that holds a
// block must be that much longer, its bytes there set to anything.
constexpr std::size_t kLineStopOverread = 63;

// Marks the line stops of the block, and its end as one, so that every
// search ends. Uses the widest vectors the processor has.
void MarkLineStops(const char* block, std::size_t length, std::uint64_t* words);

// The first line stop at or after `from`, or the block's length when there
// is none; `from` at most the length.
inline std::size_t NextLineStop(const std::uint64_t* words, std::size_t from) {
  std::size_t word = from / 64;
  std::uint64_t bits = words[word] >> (from % 64);
  if (bits != 0) return from + static_cast<std::size_t>(__builtin_ctzll(bits));
  do {
    bits = words[++word];
  } while (bits == 0);
  return word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
}

#endif  // DRAVONE_TEXTIO_LINE_STOPS_H_
