/*
 * Checks the portable display-text helpers: DecodeToUtf8 keeps input that is valid UTF-8 as it is
 * and otherwise reads every byte as Windows-1252, while the ampersand rule splits a label into
 * runs, underlining the character after a single "&" and turning "&&" into a literal "&".
 */
#include "platform/portable/display_text.h"

#include <gtest/gtest.h>

namespace {

using platform::ApplyAmpersandRule;
using platform::DecodeToUtf8;
using platform::StripAmpersands;

TEST(DisplayTextTest, KeepsValidUtf8AndReadsAnythingElseAsWindows1252) {
  EXPECT_EQ(DecodeToUtf8("plain"), "plain");
  EXPECT_EQ(DecodeToUtf8("\xC3\xA0s"), "\xC3\xA0s");
  // The same character given as a single 1252 byte comes out exactly as the valid UTF-8 input
  // above does.
  EXPECT_EQ(DecodeToUtf8("\xE0s"), "\xC3\xA0s");
  EXPECT_EQ(DecodeToUtf8("\x80 \x9F \xBA"), "\xE2\x82\xAC \xC5\xB8 \xC2\xBA");
  // One stray 1252 byte makes the whole text 1252.
  EXPECT_EQ(DecodeToUtf8("\xC3\xA0 \xE0"), "\xC3\x83\xC2\xA0 \xC3\xA0");
  // Overlong forms and surrogates are not UTF-8.
  EXPECT_EQ(DecodeToUtf8("\xC0\xAF"), "\xC3\x80\xC2\xAF");
  EXPECT_EQ(DecodeToUtf8("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");
}

TEST(DisplayTextTest, AmpersandUnderlinesTheNextCharacter) {
  // The "&" before the two-byte character underlines both bytes as one run, and the trailing lone
  // "&" adds no run.
  const auto runs = ApplyAmpersandRule("a&bc && &\xC3\xA0&");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_FALSE(runs[0].underlined);
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_TRUE(runs[1].underlined);
  EXPECT_EQ(runs[2].text, "c & ");
  EXPECT_FALSE(runs[2].underlined);
  EXPECT_EQ(runs[3].text, "\xC3\xA0");
  EXPECT_TRUE(runs[3].underlined);
  EXPECT_EQ(StripAmpersands("Tom && Jerry &Save&"), "Tom & Jerry Save");
}

}  // namespace
