#include "platform/posix/console/terminal_layout.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <wchar.h>

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <string>
#include <vector>

namespace platform {
namespace {

using Rows = std::vector<std::string>;

// The whole box, every text row shown.
Rows Box(const std::string& caption, const std::string& text,
         bool ampersand_rule, int columns) {
  return TerminalBoxRows(
      LayOutTerminalBox(caption, text, ampersand_rule, columns), 0,
      static_cast<std::size_t>(-1));
}

// The columns the row takes on a terminal, by the C library's wcwidth in
// its UTF-8 locale, with the underline escapes dropped.
std::size_t Columns(const std::string& row) {
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  EXPECT_NE(utf8, locale_t{}) << "no C.UTF-8 locale";
  const locale_t saved = uselocale(utf8);
  std::size_t columns = 0;
  std::mbstate_t state{};
  for (std::size_t i = 0; i < row.size();) {
    if (row[i] == '\x1b') {
      i = row.find('m', i) + 1;
      continue;
    }
    wchar_t character;
    const std::size_t length =
        std::mbrtowc(&character, row.data() + i, row.size() - i, &state);
    EXPECT_LT(length, row.size() + 1) << "not UTF-8: " << row;
    if (length > row.size()) break;
    const int width = wcwidth(character);
    EXPECT_GE(width, 0) << "unprintable in " << row;
    columns += static_cast<std::size_t>(std::max(width, 0));
    i += length;
  }
  uselocale(saved);
  return columns;
}

// The text rows inside the frame, without the frame and padding.
Rows TextRows(const Rows& box) {
  Rows rows;
  for (std::size_t i = 2; i + 3 < box.size(); ++i) {
    std::string row = box[i].substr(3, box[i].size() - 6);
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

TEST(TerminalLayoutTest, DrawsAFrameWithTheCaptionTextAndOkButton) {
  const Rows expected = {
      "+- Dravone -+",  //
      "|           |",  //
      "|  Hi       |",  //
      "|           |",  //
      "|  [ OK ]   |",  //
      "+-----------+",
  };
  EXPECT_EQ(Box("Dravone", "Hi", true, 80), expected);
}

TEST(TerminalLayoutTest, ShowsEachLineAsTheTerminalCanShowIt) {
  struct Case {
    std::string text;
    bool ampersand_rule;
    Rows rows;
  };
  const Case cases[] = {
      {"one\rtwo\r\nthree\nfour", true, {"one", "two", "three", "four"}},
      {"a\r\rb\r", true, {"a", "", "b", ""}},
      // Control characters never reach the terminal raw.
      {"\x1b[2Jx\x01\x7f", true, {"^[[2Jx^A^?"}},
      // 0x81 is no Windows-1252 character: U+0081, a C1 control.
      {"\x81\xE9", true, {"M-^A\xC3\xA9"}},
      {"\xC2\x9B"
       "1m",
       true,
       {"M-^[1m"}},
      {"a\tb\t\tc", true, {"a       b               c"}},
      {"&x && &", true, {"\x1b[4mx\x1b[24m &"}},
      {"&\xE9t\xE9", true, {"\x1b[4m\xC3\xA9\x1b[24mt\xC3\xA9"}},
      {"a & b &&", false, {"a & b &&"}},
  };
  for (const Case& c : cases) {
    const Rows box = Box("Dravone", c.text, c.ampersand_rule, 80);
    EXPECT_EQ(TextRows(box), c.rows) << c.text;
  }
}

TEST(TerminalLayoutTest, WrapsBetweenWordsAtHalfTheTerminal) {
  struct Case {
    std::string text;
    Rows rows;
  };
  const Case cases[] = {
      {"aaa bbb ccc ddd", {"aaa bbb", "ccc ddd"}},
      {"aaaa bbbbb c", {"aaaa bbbbb", "c"}},
      {"a   b      c", {"a   b", "c"}},
      {"abcdefghijklmno pq", {"abcdefghij", "klmno pq"}},
      // Wide characters take two columns, marks none; a wide character
      // that would cross the edge starts the next row.
      {"\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8",
       {"\u65E5\u672C\u8A9E\u306E\u30C6", "\u30AD\u30B9\u30C8"}},
      {"a\u65E5\u672C\u8A9E\u306E\u30C6",
       {"a\u65E5\u672C\u8A9E\u306E", "\u30C6"}},
      {"\U0001F600\U0001F600 "
       "\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389",
       {"\U0001F600\U0001F600",
        "\U0001F389\U0001F389\U0001F389\U0001F389\U0001F389"}},
      {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e"
       "\u0301",
       {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e"
        "\u0301",
        "e\u0301"}},
      {"&abcdefghij&k",
       {"\x1b[4m"
        "a\x1b[24m"
        "bcdefghij",
        "\x1b[4mk\x1b[24m"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextRows(Box("D", c.text, true, 20)), c.rows) << c.text;
  }
}

TEST(TerminalLayoutTest, EveryRowOfTheFrameIsEquallyWide) {
  const std::string texts[] = {
      "x",
      "a much longer line that wraps at half of the terminal's width",
      "caf\xE9 e\xCC\x81 &\xE9 \x1b \x81\t!",
      "\r\r",
      // CJK, Hangul and fullwidth letters; emoji; marks with and without a
      // letter to sit on; tabs after wide characters.
      "\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8\u3092\u8868"
      "\u793A\u3059\u308B\u3002\u4ECA\u65E5\u306F\u5973\u306E\u5B50"
      "\u306E\u8A95\u751F\u65E5\u3067\u3059\uFF01 \uD55C\uAD6D\uC5B4 "
      "\uFF21\uFF22\uFF23",
      "\U0001F382 anivers\xC3\xA1rio \U0001F389\U0001F600\U0001F44D\U0001F3FD "
      "\u2615\u26BD\u2B50 fim",
      "\xCC\x81x \u4E2D\t\u6587\tx\u200B\u200Dy",
  };
  const std::string captions[] = {"Dravone", "Application Error",
                                  "\u63D0\u9192 \U0001F514"};
  for (const int terminal : {40, 80}) {
    for (const std::string& caption : captions) {
      for (const std::string& text : texts) {
        const Rows box = Box(caption, text, true, terminal);
        ASSERT_GE(box.size(), 6u);
        EXPECT_EQ(box.front().rfind("+- " + caption + " -", 0), 0u);
        for (const std::string& row : box) {
          EXPECT_EQ(Columns(row), Columns(box.front()))
              << terminal << " " << text << "\n"
              << row;
        }
      }
    }
  }
}

TEST(TerminalLayoutTest, NeverWiderThanTheTerminal) {
  const std::string word(200, 'w');
  std::string wide_word;
  for (int i = 0; i < 100; ++i) wide_word += "\u5B57\U0001F600";
  for (const int columns : {12, 13, 20, 80}) {
    for (const std::string caption : {"D", "Application Error"}) {
      for (const std::string& text :
           {word, "a " + word + " b", std::string("x"), wide_word,
            "a" + wide_word}) {
        for (const std::string& row : Box(caption, text, true, columns)) {
          EXPECT_LE(Columns(row), static_cast<std::size_t>(columns))
              << caption << " " << columns << "\n"
              << row;
        }
      }
    }
  }
  // A caption too long for the terminal is cut, the frame kept.
  EXPECT_EQ(Box("Application Error", "x", true, 12).front(), "+- Applica +");
  // A wide character that does not fit whole is left out.
  EXPECT_EQ(Box("\u65E5\u672C\u8A9E\u306E\u984C", "x", true, 12).front(),
            "+- \u65E5\u672C\u8A9E -+");
}

TEST(TerminalLayoutTest, ShowsAWindowOfTheTextAndTellsWhichRows) {
  const TerminalBoxLayout layout =
      LayOutTerminalBox("D", "r1\rr2\rr3\rr4\rr5", true, 40);
  ASSERT_EQ(layout.text_rows.size(), 5u);
  const std::string top = "+- D ------+";
  const std::string blank = "|          |";
  const std::string ok = "|  [ OK ]  |";
  const auto text = [](int row) {
    return "|  r" + std::to_string(row) + "      |";
  };
  struct Case {
    std::size_t first;
    std::size_t height;
    Rows rows;
  };
  // The caption, the button and the bottom edge stay in sight at any
  // height; the blank rows go as soon as the text does not fit whole, and
  // the text shrinks down to no row at all.
  const Case cases[] = {
      {0,
       10,
       {top, blank, text(1), text(2), text(3), text(4), text(5), blank, ok,
        "+----------+"}},
      {0,
       8,
       {top, text(1), text(2), text(3), text(4), text(5), ok, "+----------+"}},
      {0, 6, {top, text(1), text(2), text(3), ok, "+-- 1-3/5 -+"}},
      {2, 5, {top, text(3), text(4), ok, "+-- 3-4/5 -+"}},
      {3, 4, {top, text(4), ok, "+-- 4-4/5 -+"}},
      {0, 3, {top, ok, "+---- 0/5 -+"}},
      {0, 2, {top, ok}},
      {0, 1, {ok}},
      // Asked past the end, it shows what there is.
      {4, 6, {top, text(5), ok, "+-- 5-5/5 -+"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TerminalBoxRows(layout, c.first, c.height), c.rows)
        << c.first << " " << c.height;
    const std::size_t text_rows = TerminalBoxTextRows(layout, c.height);
    EXPECT_EQ(text_rows,
              std::min<std::size_t>(5, c.height > 3 ? c.height - 3 : 0))
        << c.height;
  }
}

}  // namespace
}  // namespace platform
