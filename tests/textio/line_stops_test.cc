#include "textio/line_stops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "textio/line_stops_internals.h"

namespace {

using MarkFunction = void (*)(const char*, std::size_t, std::uint64_t*);

bool IsStop(char c) { return c == '\r' || c == '\n' || c == '\x1A'; }

// Each way of marking this processor can run, and the one chosen.
std::vector<std::pair<const char*, MarkFunction>> Markers() {
  std::vector<std::pair<const char*, MarkFunction>> markers = {
      {"baseline", line_stops_internal::MarkWithBaseline},
      {"chosen", MarkLineStops}};
#if defined(__x86_64__)
  if (line_stops_internal::ProcessorHasAvx2()) {
    markers.push_back({"AVX2", line_stops_internal::MarkWithAvx2});
  }
#endif
  return markers;
}

// Marks `block` as a reader would, its buffer's over-read part full of line
// stops that must not be marked, then checks the search from every offset.
void ExpectEveryStopFound(MarkFunction mark, const char* how,
                          const std::string& block) {
  std::string buffer = block + std::string(kLineStopOverread, '\n');
  std::vector<std::uint64_t> words(LineStopWords(block.size()));
  mark(buffer.data(), block.size(), words.data());
  std::size_t expected = block.size();
  for (std::size_t from = block.size() + 1; from-- > 0;) {
    if (from < block.size() && IsStop(block[from])) expected = from;
    ASSERT_EQ(NextLineStop(words.data(), from), expected)
        << how << ", from " << from << " of " << block.size();
  }
}

// Every byte value at every offset of blocks around the vector widths: only
// CR, LF and 26 are stops.
TEST(LineStopsTest, MarksOnlyCrLfAnd26AtEveryOffset) {
  for (const auto& [how, mark] : Markers()) {
    for (const std::size_t length : {1, 15, 16, 31, 32, 33, 63, 64, 65, 130}) {
      for (int value = 0; value < 256; ++value) {
        for (std::size_t at = 0; at < length; ++at) {
          std::string block(length, 'a');
          block[at] = static_cast<char>(value);
          ExpectEveryStopFound(mark, how, block);
        }
      }
    }
  }
}

// Random blocks of every small length and of a whole read block: runs of
// stops, none at all, stops at both ends.
TEST(LineStopsTest, FindsEachStopOfRandomBlocks) {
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
