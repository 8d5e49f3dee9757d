#include "textio/line_ends.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "textio/line_ends_internals.h"

namespace {

using MarkFunction = std::size_t (*)(const char*, std::size_t, std::uint64_t*);

bool IsStop(char c) { return c == '\r' || c == '\n' || c == '\x1A'; }

// Each way of marking this processor can run, and the one chosen.
std::vector<std::pair<const char*, MarkFunction>> Markers() {
  std::vector<std::pair<const char*, MarkFunction>> markers = {
      {"baseline", line_ends_internal::MarkWithBaseline},
      {"chosen", MarkLineEnds}};
#if defined(__x86_64__)
  const line_ends_internal::VectorWidth width =
      line_ends_internal::ProcessorVectorWidth();
  if (width >= line_ends_internal::VectorWidth::k256) {
    markers.push_back({"AVX2", line_ends_internal::MarkWithAvx2});
  }
  if (width == line_ends_internal::VectorWidth::k512) {
    markers.push_back({"AVX-512", line_ends_internal::MarkWithAvx512});
  }
#endif
  return markers;
}

// What a mark means: the last byte of a line end.
bool EndsALineEnd(const std::string& block, std::size_t at) {
  switch (block[at]) {
    case '\n':
    case '\x1A':
      return true;
    case '\r':
      return at + 1 == block.size() || block[at + 1] != '\n';
    default:
      return false;
  }
}

// Marks `block` as a reader would, its buffer's over-read part full of LFs
// and 26s that must neither be marked nor pair with a CR at the end nor be
// found as the first 26, then checks the searches from every offset.
void ExpectEveryStopFound(MarkFunction mark, const char* how,
                          const std::string& block) {
  const std::string buffer =
      block + "\n\x1A" + std::string(kLineEndOverread, '\n');
  std::vector<std::uint64_t> words(LineEndWords(block.size()));
  ASSERT_EQ(mark(buffer.data(), block.size(), words.data()),
            std::min(block.find('\x1A'), block.size()))
      << how << ", " << block.size() << " bytes";
  std::size_t stop = block.size();
  std::size_t end = block.size();
  for (std::size_t from = block.size() + 1; from-- > 0;) {
    if (from < block.size() && IsStop(block[from])) stop = from;
    if (from < block.size() && EndsALineEnd(block, from)) end = from;
    ASSERT_EQ(NextLineEnd(words.data(), from), end)
        << how << ", from " << from << " of " << block.size();
    ASSERT_EQ(NextLineStop(buffer.data(), block.size(), words.data(), from),
              stop)
        << how << ", from " << from << " of " << block.size();
  }
}

// Every byte value at every offset of blocks around the vector widths, just
// before an LF: only CR, LF and 26 are stops.
TEST(LineEndsTest, MarksOnlyCrLfAnd26AtEveryOffset) {
  for (const auto& [how, mark] : Markers()) {
    for (const std::size_t length : {1, 15, 16, 31, 32, 33, 63, 64, 65, 130}) {
      for (int value = 0; value < 256; ++value) {
        for (std::size_t at = 0; at < length; ++at) {
          std::string block(length, 'a');
          block[at] = static_cast<char>(value);
          if (at + 1 < length) block[at + 1] = '\n';
          ExpectEveryStopFound(mark, how, block);
        }
      }
    }
  }
}

// Random blocks of every small length and of a whole read block: runs of
// stops, none at all, stops at both ends.
TEST(LineEndsTest, FindsEachStopOfRandomBlocks) {
  std::uint32_t random = 12345;
  const auto next = [&random](std::uint32_t below) {
    random = random * 1103515245 + 12345;
    return (random >> 16) % below;
  };
  for (const auto& [how, mark] : Markers()) {
    ExpectEveryStopFound(mark, how, "");
    for (std::size_t length = 1; length <= 300; ++length) {
      for (const std::uint32_t density : {2, 8, 40, 1000}) {
        std::string block;
        for (std::size_t i = 0; i < length; ++i) {
          const std::uint32_t pick = next(density);
          block.push_back(pick == 0   ? '\r'
                          : pick == 1 ? '\n'
                          : pick == 2 ? '\x1A'
                                      : static_cast<char>(next(256)));
        }
        ExpectEveryStopFound(mark, how, block);
      }
    }
    std::string big(64 * 1024, 'x');
    big[0] = '\n';
    big[40000] = '\r';
    big[big.size() - 1] = '\x1A';
    ExpectEveryStopFound(mark, how, big);
  }
}

}  // namespace
