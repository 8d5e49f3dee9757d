/*
 * Tests LayOutTerminalBox and TerminalBoxRows. These lay a caption and text into a framed box with
 * an OK button for a terminal of a given width, then render a window of its text rows. The helpers
 * below render the whole box, count the columns a row fills on screen and cut the text rows out of
 * the frame. With them the tests check line ends, control and non-ASCII bytes, the & underline,
 * wrapping, equal frame widths and the scrolled window with its row counter.
 */
#include "platform/console/terminal_layout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace platform {
namespace {

using Rows = std::vector<std::string>;

// The whole box, every text row shown.
Rows Box(const std::string& caption, const std::string& text,
         bool ampersand_rule, int columns) {
  // A first row of 0 and the largest size_t as the count ask for every text row.
  return TerminalBoxRows(
      LayOutTerminalBox(caption, text, ampersand_rule, columns), 0,
      static_cast<std::size_t>(-1));
}

// The row as the terminal shows it: escapes dropped, one column a
// character.
std::size_t Columns(const std::string& row) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    // An escape sequence is skipped through its closing m and fills no column.
    if (row[i] == '\x1b') {
      while (i < row.size() && row[i] != 'm') ++i;
      continue;
    }
    const auto byte = static_cast<unsigned char>(row[i]);
    // UTF-8 continuation bytes have the top bits 10 and start no character. Lead bytes 0xCC and
    // 0xCD begin the two-byte codes from U+0300 to U+037F and count as zero width.
    const bool starts_character = (byte & 0xC0) != 0x80;
    const bool combining = byte == 0xCC || byte == 0xCD;
    if (starts_character && !combining) ++columns;
  }
  return columns;
}

// The text rows inside the frame, without the frame and padding.
Rows TextRows(const Rows& box) {
  Rows rows;
  // Rows 0 and 1 are the top frame and the blank row under it; the last three are a blank row, the
  // button row and the bottom frame. Each text row then loses its three-byte left border and
  // padding and its last three bytes.
  for (std::size_t i = 2; i + 3 < box.size(); ++i) {
    std::string row = box[i].substr(3, box[i].size() - 6);
    // On a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased.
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
  // For a text as short as Hi the top row is just the framed caption, 13 columns, and every other
  // row matches it.
  EXPECT_EQ(Box("Dravone", "Hi", true, 80), expected);
}

TEST(TerminalLayoutTest, ShowsEachLineAsTheTerminalCanShowIt) {
  struct Case {
    std::string text;
    bool ampersand_rule;
    Rows rows;
  };
  // CR, LF and CRLF each end a line, and a trailing CR leaves an empty last row. Controls show in
  // caret form, and C1 controls in M- form so they cannot start an escape. Tabs reach the next
  // multiple of 8, putting b at column 8 and c at 24. With the rule on, & underlines the next
  // character, && gives one &, and a final lone & stays.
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
      {"&abcdefghij&k",
       {"\x1b[4m"
        "a\x1b[24m"
        "bcdefghij",
        "\x1b[4mk\x1b[24m"}},
  };
  for (const Case& c : cases) {
    // At 20 columns the text wraps at 10. Blanks at a break are dropped, and a word over 10 is cut
    // after its tenth character. Underline escapes take no width, so a and bcdefghij share one
    // row.
    EXPECT_EQ(TextRows(Box("D", c.text, true, 20)), c.rows) << c.text;
  }
}

TEST(TerminalLayoutTest, EveryRowOfTheFrameIsEquallyWide) {
  const std::string texts[] = {
      "x",
      "a much longer line that wraps at half of the terminal's width",
      "caf\xE9 e\xCC\x81 &\xE9 \x1b \x81\t!",
      "\r\r",
  };
  // Each caption is copied into a std::string so the prefix below can be built by concatenation.
  for (const std::string caption : {"Dravone", "Application Error"}) {
    for (const std::string& text : texts) {
      const Rows box = Box(caption, text, true, 40);
      ASSERT_GE(box.size(), 6u);
      // rfind with a start of 0 can only match at position 0, so this checks that the top row
      // begins with the caption.
      EXPECT_EQ(box.front().rfind("+- " + caption + " -", 0), 0u);
      for (const std::string& row : box) {
        // Combining marks, tabs, a raw escape and a C1 byte in the text must not make any row
        // differ in width from the top one.
        EXPECT_EQ(Columns(row), Columns(box.front())) << text << "\n" << row;
      }
    }
  }
}

TEST(TerminalLayoutTest, NeverWiderThanTheTerminal) {
  const std::string word(200, 'w');
  // 12 and 13 columns leave almost no room, and a 200-character word must be cut rather than widen
  // the frame.
  for (const int columns : {12, 13, 20, 80}) {
    for (const std::string caption : {"D", "Application Error"}) {
      for (const std::string& text :
           {word, "a " + word + " b", std::string("x")}) {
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
}

TEST(TerminalLayoutTest, ShowsAWindowOfTheTextAndTellsWhichRows) {
  const TerminalBoxLayout layout =
      LayOutTerminalBox("D", "r1\rr2\rr3\rr4\rr5", true, 40);
  ASSERT_EQ(layout.text_rows.size(), 5u);
  const Rows expected = {
      "+- D ------+",  //
      "|          |",  //
      "|  r3      |",  //
      "|  r4      |",  //
      "|          |",  //
      "|  [ OK ]  |",  //
      "+-- 3-4/5 -+",
  };
  // Two rows from index 2 show r3 and r4, and the bottom frame gives the 1-based range shown and
  // the total, 3-4/5.
  EXPECT_EQ(TerminalBoxRows(layout, 2, 2), expected);
  // With all five rows shown, the bottom frame carries no counter.
  EXPECT_EQ(TerminalBoxRows(layout, 0, 5).back(), "+----------+");
  // Asked past the end, it shows what there is.
  EXPECT_EQ(TextRows(TerminalBoxRows(layout, 4, 3)), Rows{"r5"});
}

}  // namespace
}  // namespace platform
