#include "textio/line_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Bytes that differ from a line stop in one bit, or only in the high bit.
const char kFiller[] = {'a', 11, 12, 14, 25, 27, '\x8D', '\x8A', '\x9A', 0};

std::string FillerOfLength(std::size_t length) {
  std::string bytes;
  for (std::size_t i = 0; i < length; ++i) {
    bytes.push_back(kFiller[i % sizeof kFiller]);
  }
  return bytes;
}

// Every stop byte at every position of ranges around the vector widths,
// starting at every alignment; a stop just past the end is never found.
TEST(LineScanTest, FindsTheFirstStopAtEveryPositionAndAlignment) {
  for (const char stop : {'\r', '\n', '\x1A'}) {
    for (std::size_t offset = 0; offset < 16; ++offset) {
      for (std::size_t length = 0; length <= 70; ++length) {
        std::string buffer = FillerOfLength(offset + length) + stop + "\r";
        const char* begin = buffer.data() + offset;
        const char* end = begin + length;
        ASSERT_EQ(FindLineStop(begin, end), end)
            << "none in length " << length << " at offset " << offset;
        for (std::size_t at = 0; at < length; ++at) {
          std::string line = buffer;
          line[offset + at] = stop;
          if (at + 1 < length) line[offset + at + 1] = '\n';
          const char* line_begin = line.data() + offset;
          ASSERT_EQ(FindLineStop(line_begin, line_begin + length),
                    line_begin + at)
              << "byte " << int{stop} << " at " << at << " of " << length
              << ", offset " << offset;
        }
      }
    }
  }
}

TEST(LineScanTest, ScansLongRangesToTheirStop) {
  std::string text(100000, 'x');
  EXPECT_EQ(FindLineStop(text.data(), text.data() + text.size()),
            text.data() + text.size());
  text[99999] = '\x1A';
  EXPECT_EQ(FindLineStop(text.data(), text.data() + text.size()),
            text.data() + 99999);
  text[65536] = '\n';
  EXPECT_EQ(FindLineStop(text.data(), text.data() + text.size()),
            text.data() + 65536);
}

TEST(LineScanTest, MarksEachStopOfSixtyFourBytes) {
  for (const char stop : {'\r', '\n', '\x1A'}) {
    for (std::size_t offset = 0; offset < 16; ++offset) {
      const std::string filler = FillerOfLength(offset + 64);
      ASSERT_EQ(LineStopBits(filler.data() + offset), 0u);
      for (std::size_t at = 0; at < 64; ++at) {
        std::string bytes = filler;
        bytes[offset + at] = stop;
        ASSERT_EQ(LineStopBits(bytes.data() + offset), std::uint64_t{1} << at)
            << "byte " << int{stop} << " at " << at << ", offset " << offset;
      }
    }
  }
  EXPECT_EQ(LineStopBits(std::string(64, '\n').data()), ~std::uint64_t{0});
}

// Blocks of bytes with stops here and there, searched as lines are read:
// from just after each stop, and now and then from further on, past the
// window the last search left.
TEST(LineScanTest, FindsEachStopOfABlockFromWhereverTheSearchStarts) {
  std::uint32_t random = 12345;
  const auto next = [&random](std::uint32_t below) {
    random = random * 1103515245 + 12345;
    return (random >> 16) % below;
  };
  for (const std::size_t length : {0, 1, 63, 64, 65, 127, 128, 129, 1000}) {
    for (int round = 0; round < 20; ++round) {
      std::string block;
      for (std::size_t i = 0; i < length; ++i) {
        const std::uint32_t pick = next(40);
        block.push_back(pick == 0   ? '\r'
                        : pick == 1 ? '\n'
                        : pick == 2 ? '\x1A'
                                    : 'a');
      }
      LineStopWindow window;
      std::size_t from = 0;
      while (from < length) {
        const auto expected = static_cast<std::size_t>(
            std::find_if(
                block.begin() + from, block.end(),
                [](char c) { return c == '\r' || c == '\n' || c == '\x1A'; }) -
            block.begin());
        ASSERT_EQ(FindLineStopInBlock(block.data(), length, from, window),
                  expected)
            << "from " << from << " of " << length;
        from = expected + 1 + (next(8) == 0 ? next(150) : 0);
      }
    }
  }
}

}  // namespace
