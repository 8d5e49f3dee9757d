#include "platform/portable/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using platform::AppendUtf8;
using platform::IsValidUtf8;
using platform::Utf8CharacterAt;
using platform::Utf8SequenceLength;

// Every code point the same way out and back in; the surrogates, written
// the way a careless encoder would, are refused.
TEST(Utf8Test, EveryCodePointRoundTripsAndNoSurrogateIsRead) {
  for (std::uint32_t code = 0; code <= 0x10FFFF; ++code) {
    std::string text;
    AppendUtf8(code, &text);
    const platform::Utf8Character character = Utf8CharacterAt(text, 0);
    if (code >= 0xD800 && code <= 0xDFFF) {
      ASSERT_EQ(Utf8SequenceLength(text, 0), 0u) << code;
      continue;
    }
    ASSERT_EQ(character.code, code);
    ASSERT_EQ(character.length, text.size()) << code;
    ASSERT_EQ(Utf8SequenceLength(text, 0), text.size()) << code;
  }
}

// The bounds of each leading byte's range, and the sequences cut short.
TEST(Utf8Test, SequencesAtTheEdgesOfTheirRanges) {
  const struct {
    std::string bytes;
    std::size_t length;
  } kCases[] = {
      {"\x7F", 1},
      {"\x80", 0},              // a continuation alone
      {"\xC1\xBF", 0},          // overlong U+007F
      {"\xC2\x80", 2},          // U+0080
      {"\xC2", 0},              // cut short
      {"\xC2\xC0", 0},          // not a continuation
      {"\xE0\x9F\xBF", 0},      // overlong U+07FF
      {"\xE0\xA0\x80", 3},      // U+0800
      {"\xED\x9F\xBF", 3},      // U+D7FF
      {"\xED\xA0\x80", 0},      // U+D800, a surrogate
      {"\xEF\xBF\xBF", 3},      // U+FFFF
      {"\xE1\x80", 0},          // cut short
      {"\xF0\x8F\xBF\xBF", 0},  // overlong U+FFFF
      {"\xF0\x90\x80\x80", 4},  // U+10000
      {"\xF4\x8F\xBF\xBF", 4},  // U+10FFFF
      {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
      {"\xF1\x80\x80\x7F", 0},  // its last byte no continuation
      {"\xF5\x80\x80\x80", 0},  // no leading byte
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Utf8SequenceLength(c.bytes, 0), c.length)
        << testing::PrintToString(c.bytes);
    EXPECT_EQ(IsValidUtf8(c.bytes), c.length == c.bytes.size())
        << testing::PrintToString(c.bytes);
    const platform::Utf8Character character = Utf8CharacterAt(c.bytes, 0);
    if (c.length == 0) {
      // A byte of its own, its value the code point.
      EXPECT_EQ(character.length, 1u);
      EXPECT_EQ(character.code, static_cast<unsigned char>(c.bytes[0]));
    }
  }
}

}  // namespace
