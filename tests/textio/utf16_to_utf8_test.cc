#include "textio/utf16_to_utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ByteOrder = Utf16ToUtf8::ByteOrder;
using namespace std::string_literals;

// Converts `input` handed over in pieces that end at the offsets `cuts`,
// checking each piece's output against the bound the reader sizes its block
// by.
std::string ConvertInPieces(ByteOrder order, const std::string& input,
                            const std::vector<std::size_t>& cuts) {
  Utf16ToUtf8 converter(order);
  std::string output;
  std::size_t from = 0;
  std::vector<std::size_t> ends = cuts;
  ends.push_back(input.size());
  for (const std::size_t end : ends) {
    std::string piece(Utf16ToUtf8::MaxOutput(end - from), '\0');
    const std::size_t written =
        converter.Convert(input.data() + from, end - from, piece.data());
    EXPECT_LE(written, piece.size());
    output.append(piece, 0, written);
    from = end;
  }
  std::string rest(Utf16ToUtf8::kMaxFinishOutput, '\0');
  output.append(rest, 0, converter.Finish(rest.data()));
  return output;
}

// The same units in the other byte order.
std::string Swapped(std::string bytes) {
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    std::swap(bytes[i], bytes[i + 1]);
  }
  return bytes;
}

const std::string kReplacement = "\xEF\xBF\xBD"s;

struct Case {
  const char* what;
  std::string little_endian;
  std::string utf8;
};

const Case kCases[] = {
    {"empty", "", ""},
    {"ASCII and line ends", "a\0\r\0\n\0\x1A\0"s, "a\r\n\x1A"},
    {"NUL", "\0\0"s, "\0"s},
    {"two-byte and three-byte characters", "\xE9\0\xAC\x20"s,
     "\xC3\xA9\xE2\x82\xAC"},
    {"the last code point of the plane", "\xFF\xFF"s, "\xEF\xBF\xBF"},
    {"a surrogate pair", "\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
    {"the highest pair", "\xFF\xDB\xFF\xDF"s, "\xF4\x8F\xBF\xBF"},
    {"a high surrogate at the end", "\x3D\xD8"s, kReplacement},
    {"a high surrogate before a letter", "\x3D\xD8x\0"s, kReplacement + "x"},
    {"a lone low surrogate", "\x00\xDEx\0"s, kReplacement + "x"},
    {"two high surrogates, then a low one", "\x3D\xD8\x3D\xD8\x00\xDE"s,
     kReplacement + "\xF0\x9F\x98\x80"},
    {"a low surrogate before a high one", "\x00\xDE\x3D\xD8"s,
     kReplacement + kReplacement},
    {"an odd last byte", "a\0b"s, "a" + kReplacement},
    {"a high surrogate and an odd last byte", "\x3D\xD8z"s,
     kReplacement + kReplacement},
};

TEST(Utf16ToUtf8Test, ConvertsEachCaseInBothByteOrdersWhateverTheCuts) {
  for (const Case& c : kCases) {
    const std::string& le = c.little_endian;
    // An odd last byte stays the last byte in the other order.
    const std::string be =
        le.size() % 2 == 0 ? Swapped(le)
                           : Swapped(le.substr(0, le.size() - 1)) + le.back();
    EXPECT_EQ(ConvertInPieces(ByteOrder::kLittleEndian, le, {}), c.utf8)
        << c.what;
    EXPECT_EQ(ConvertInPieces(ByteOrder::kBigEndian, be, {}), c.utf8) << c.what;
    // One cut anywhere, pairs and code units split included.
    for (std::size_t cut = 0; cut <= le.size(); ++cut) {
      EXPECT_EQ(ConvertInPieces(ByteOrder::kLittleEndian, le, {cut}), c.utf8)
          << c.what << ", cut at " << cut;
      EXPECT_EQ(ConvertInPieces(ByteOrder::kBigEndian, be, {cut}), c.utf8)
          << c.what << ", cut at " << cut;
    }
    // A byte at a time.
    std::vector<std::size_t> every_byte;
    for (std::size_t cut = 1; cut < le.size(); ++cut) every_byte.push_back(cut);
    EXPECT_EQ(ConvertInPieces(ByteOrder::kLittleEndian, le, every_byte), c.utf8)
        << c.what;
  }
}

// The most a piece can give: three bytes a unit, one more character for a
// surrogate held from the piece before and flushed by what follows it.
TEST(Utf16ToUtf8Test, StaysWithinItsBoundOnTheWorstInput) {
  const std::string held_then_flushed = "\x00\xD8"s;  // a high surrogate
  std::string units;
  for (int i = 0; i < 100; ++i) units += "\x00\xD8"s;  // each flushes the last
  units += "\xAC\x20"s;
  Utf16ToUtf8 converter(ByteOrder::kLittleEndian);
  std::string out(Utf16ToUtf8::MaxOutput(units.size()) + 16, '\0');
  converter.Convert(held_then_flushed.data(), held_then_flushed.size(),
                    out.data());
  const std::size_t written =
      converter.Convert(units.data(), units.size(), out.data());
  EXPECT_EQ(written, 101 * 3 + 3);
  EXPECT_LE(written, Utf16ToUtf8::MaxOutput(units.size()));
  const std::size_t odd = converter.Convert("\x3D\xD8z", 3, out.data());
  EXPECT_EQ(odd, 0u);
  EXPECT_EQ(converter.Finish(out.data()), Utf16ToUtf8::kMaxFinishOutput);
}

}  // namespace
