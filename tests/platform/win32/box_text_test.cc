/*
 * Checks ToBoxText: each CR, whether alone or before an LF, becomes CR LF while a lone LF stays,
 * and the bytes decode as UTF-8, or else as Windows-1252, into UTF-16.
 */
#include "platform/win32/box_text.h"

#include <gtest/gtest.h>

namespace {

using platform::win32::ToBoxText;

TEST(BoxTextTest, EveryCrEndsALineAsCrLf) {
  EXPECT_EQ(ToBoxText(" a\rb\r\nc\r\rd\r"), L" a\r\nb\r\nc\r\n\r\nd\r\n");
  EXPECT_EQ(ToBoxText("a\nb"), L"a\nb");
  EXPECT_EQ(ToBoxText(""), L"");
}

TEST(BoxTextTest, DecodesUtf8OrElseWindows1252) {
  EXPECT_EQ(ToBoxText("\xC3\xA0s \xE2\x82\xAC"), L"\u00E0s \u20AC");
  EXPECT_EQ(ToBoxText("\xE0s \x80"), L"\u00E0s \u20AC");
  // A four-byte UTF-8 character becomes a surrogate pair.
  EXPECT_EQ(ToBoxText("\xF0\x9F\x8E\x82"), L"\xD83C\xDF82");
}

}  // namespace
