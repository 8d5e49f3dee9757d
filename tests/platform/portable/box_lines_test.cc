#include "platform/portable/box_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::BreakLines;
using platform::TextLine;
using Lines = std::vector<std::wstring>;

// Every character 10 wide but "i", 4; tab stops every 40.
class FakeMeasure : public platform::TextMeasure {
 public:
  void Extents(const wchar_t* chars, std::size_t count, int* ends) override {
    measured += count;
    int x = 0;
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_TRUE(chars[i] != L'\t' && chars[i] != L'\r' && chars[i] != L'\n')
          << "measured a tab or a line end";
      x += chars[i] == L'i' ? 4 : 10;
      ends[i] = x;
    }
  }
  int TabWidth() override { return 40; }

  std::size_t measured = 0;
};

Lines Break(const std::wstring& text, int width) {
  FakeMeasure measure;
  Lines lines;
  for (const TextLine& line : BreakLines(text, width, measure)) {
    lines.push_back(text.substr(line.start, line.length));
  }
  return lines;
}

struct Case {
  const wchar_t* text;
  int width;
  Lines lines;
};

TEST(BoxLinesTest, EachLineEndStartsALineButTheLast) {
  const Case cases[] = {
      {L"", 100, {}},
      {L"ab", 100, {L"ab"}},
      {L"ab\r", 100, {L"ab"}},
      {L"\r\n", 100, {L""}},
      {L"a\r\nb\rc\nd", 100, {L"a", L"b", L"c", L"d"}},
      {L"a\r\r\nb\n\n", 100, {L"a", L"", L"b", L""}},
      {L"a\n\rb", 100, {L"a", L"", L"b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Break(c.text, c.width), c.lines);
}

TEST(BoxLinesTest, WrapsAfterTheLastBlankThatFits) {
  const Case cases[] = {
      // "abc de" is 60 wide: it fits exactly, one more does not.
      {L"abc de", 60, {L"abc de"}},
      {L"abc def", 60, {L"abc", L"def"}},
      {L"a b\r\nc d e", 30, {L"a b", L"c d", L"e"}},
      // The blanks at a break show on neither line; others stay.
      {L"ab    cd ef", 50, {L"ab", L"cd ef"}},
      {L"  ab cd", 50, {L"  ab", L"cd"}},
      {L"ab cd ", 60, {L"ab cd "}},
      {L"ab cd  ", 50, {L"ab cd"}},
      // Narrow letters: more on a line.
      {L"iiiiiiiiii xy", 50, {L"iiiiiiiiii", L"xy"}},
      // A tab goes to the next stop and is no place to break.
      {L"a\tb c", 50, {L"a\tb", L"c"}},
      {L"a\tb\tc", 50, {L"a\tb", L"\tc"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Break(c.text, c.width), c.lines) << "at " << c.width;
  }
}

TEST(BoxLinesTest, AWordWiderThanTheLineBreaksInsideIt) {
  const Case cases[] = {
      {L"abcdefgh", 30, {L"abc", L"def", L"gh"}},
      {L"x abcdefgh y", 30, {L"x", L"abc", L"def", L"gh", L"y"}},
      {L"   abcdef", 50, {L"   ab", L"cdef"}},
      // Narrower than one character: one a line, none lost.
      {L"abc", 5, {L"a", L"b", L"c"}},
      {L"ab", 0, {L"a", L"b"}},
      // A surrogate pair stays whole.
      {L"ab\xD83C\xDF82"
       L"cd",
       30,
       {L"ab",
        L"\xD83C\xDF82"
        L"c",
        L"d"}},
      {L"\xD83C\xDF82\xD83C\xDF82", 5, {L"\xD83C\xDF82", L"\xD83C\xDF82"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Break(c.text, c.width), c.lines) << "at " << c.width;
  }
}

TEST(BoxLinesTest, GivesEachLineItsWidth) {
  FakeMeasure measure;
  const std::vector<TextLine> lines =
      BreakLines(L"ab cdef\r\n\r\na\tb", 60, measure);
  std::vector<int> widths;
  for (const TextLine& line : lines) widths.push_back(line.width);
  EXPECT_EQ(widths, (std::vector<int>{20, 40, 0, 50}));
}

// A reminder of a megabyte: the lines cover the text in order, none is
// wider than the box, and the text is measured about once, not once a line
// over all the rest of it.
TEST(BoxLinesTest, AHugeTextIsMeasuredAboutOnce) {
  std::wstring text;
  while (text.size() < 1000000) text += L"lembrete longo ";
  text += std::wstring(400, L'w');
  FakeMeasure measure;
  const std::vector<TextLine> lines = BreakLines(text, 512, measure);
  std::size_t next = 0;
  for (const TextLine& line : lines) {
    ASSERT_GE(line.start, next);
    ASSERT_LE(line.width, 512);
    next = line.start + line.length;
  }
  EXPECT_EQ(next, text.size());
  EXPECT_GT(lines.size(), 1000000u * 10 / 512);
  EXPECT_LT(measure.measured, 3 * text.size());
}

}  // namespace
