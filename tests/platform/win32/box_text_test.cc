#include "platform/win32/box_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::win32::ShownText;
using platform::win32::ToBoxText;
using platform::win32::ToShownText;

TEST(BoxTextTest, EveryCrEndsALineAsCrLf) {
  EXPECT_EQ(ToBoxText(" a\rb\r\nc\r\rd\r"), L" a\r\nb\r\nc\r\n\r\nd\r\n");
  EXPECT_EQ(ToBoxText("a\nb"), L"a\nb");
  EXPECT_EQ(ToBoxText(""), L"");
}

TEST(BoxTextTest, DecodesUtf8OrElseWindows1252) {
  EXPECT_EQ(ToBoxText("\xC3\xA0s \xE2\x82\xAC"), L"\u00E0s \u20AC");
  EXPECT_EQ(ToBoxText("\xE0s \x80"), L"\u00E0s \u20AC");
  EXPECT_EQ(ToBoxText("\xF0\x9F\x8E\x82"), L"\xD83C\xDF82");
}

TEST(BoxTextTest, ShownTextHidesTheAmpersandsAndMarksTheUnderlined) {
  struct Case {
    const char* bytes;
    std::wstring text;
    std::vector<std::size_t> underlined;
  };
  const Case cases[] = {
      {"&Levar && \xE0&s&", L"Levar & \u00E0s", {0, 9}},
      {"a&&&b", L"a&b", {2}},
      {"\r&\xF0\x9F\x8E\x82!", L"\r\xD83C\xDF82!", {1}},
      {"sem marca", L"sem marca", {}},
  };
  for (const Case& c : cases) {
    const ShownText shown = ToShownText(c.bytes);
    EXPECT_EQ(shown.text, c.text) << c.bytes;
    ASSERT_EQ(shown.underlined.size(), shown.text.size()) << c.bytes;
    std::vector<std::size_t> underlined;
    for (std::size_t i = 0; i < shown.underlined.size(); ++i) {
      if (shown.underlined[i]) underlined.push_back(i);
    }
    EXPECT_EQ(underlined, c.underlined) << c.bytes;
  }
}

}  // namespace
