#include "platform/console/terminal_layout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace platform {
namespace {

using Rows = std::vector<std::string>;

// The row as the terminal shows it: escapes dropped, one column a
// character.
std::size_t Columns(const std::string& row) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (row[i] == '\x1b') {
      while (i < row.size() && row[i] != 'm') ++i;
      continue;
    }
    const auto byte = static_cast<unsigned char>(row[i]);
    const bool starts_character = (byte & 0xC0) != 0x80;
    const bool combining = byte == 0xCC || byte == 0xCD;
    if (starts_character && !combining) ++columns;
  }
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
  EXPECT_EQ(TerminalBoxRows("Dravone", "Hi", true, 80), expected);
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
    const Rows box = TerminalBoxRows("Dravone", c.text, c.ampersand_rule, 80);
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
    EXPECT_EQ(TextRows(TerminalBoxRows("D", c.text, true, 20)), c.rows)
        << c.text;
  }
}

TEST(TerminalLayoutTest, EveryRowOfTheFrameIsEquallyWide) {
  const std::string texts[] = {
      "x",
      "a much longer line that wraps at half of the terminal's width",
      "caf\xE9 e\xCC\x81 &\xE9 \x1b \x81\t!",
      "\r\r",
  };
  for (const std::string caption : {"Dravone", "Application Error"}) {
    for (const std::string& text : texts) {
      const Rows box = TerminalBoxRows(caption, text, true, 40);
      ASSERT_GE(box.size(), 6u);
      EXPECT_EQ(box.front().rfind("+- " + caption + " -", 0), 0u);
      for (const std::string& row : box) {
        EXPECT_EQ(Columns(row), Columns(box.front())) << text << "\n" << row;
      }
    }
  }
}

}  // namespace
}  // namespace platform
