#include "textio/line_scan.h"

#include <gtest/gtest.h>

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

}  // namespace
