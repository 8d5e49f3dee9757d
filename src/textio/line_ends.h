#ifndef DRAVONE_TEXTIO_LINE_ENDS_H_
#define DRAVONE_TEXTIO_LINE_ENDS_H_

#include <cstddef>
#include <cstdint>

// A line stop is a byte that ends the text of a line: CR, LF or byte 26.
// A block's line ends are found once, as soon as it is read, and kept as
// one bit a byte: bit i of word w for the block's byte 64 w + i. The mark
// is on the last byte of each line end: on an LF, on a CR that no LF
// follows in the block, on a byte 26. One mark is then one line, and the
// next line starts right after it.

// The words that hold the marks of a block of `length` bytes.
constexpr std::size_t LineEndWords(std::size_t length) {
  return length / 64 + 1;
}

// How far past a block's end MarkLineEnds reads: the buffer that holds a
// block must be that much longer, its bytes there set to anything.
constexpr std::size_t kLineEndOverread = 65;

// Marks the line ends of the block, and its end as one, so that every
// search ends. A CR at the block's end is marked: whether an LF follows is
// not known yet. Uses the widest vectors the processor has. Gives where
// the block's first byte 26 is, or its length when it holds none.
std::size_t MarkLineEnds(const char* block, std::size_t length,
                         std::uint64_t* words);

// The first mark at or after `from`; `from` at most the block's length.
inline std::size_t NextLineEnd(const std::uint64_t* words, std::size_t from) {
  std::size_t word = from / 64;
  std::uint64_t bits = words[word] >> (from % 64);
  if (bits != 0) return from + static_cast<std::size_t>(__builtin_ctzll(bits));
  do {
    bits = words[++word];
  } while (bits == 0);
  return word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
}

// The first line stop at or after `from`, or the block's length when there
// is none.
inline std::size_t NextLineStop(const char* block, std::size_t length,
                                const std::uint64_t* words, std::size_t from) {
  const std::size_t end = NextLineEnd(words, from);
  // A CR LF is marked on its LF.
  if (end < length && end > from && block[end] == '\n' &&
      block[end - 1] == '\r') {
    return end - 1;
  }
  return end;
}

#endif  // DRAVONE_TEXTIO_LINE_ENDS_H_
