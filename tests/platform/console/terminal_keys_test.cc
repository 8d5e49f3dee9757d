/*
 * Tests the two pure steps of a terminal box's keys. DecodeTerminalKey turns the bytes of one key
 * press into a TerminalKey. ScrolledFirstRow then moves the first text row shown for that key,
 * given how many rows are shown and how many the text has.
 */
#include "platform/console/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(TerminalKeysTest, DecodesTheKeysOfTheUsualTerminals) {
  struct Case {
    std::string bytes;
    TerminalKey key;
  };
  // Both the CSI and SS3 forms of an arrow decode, as do single letters and a space. A bare escape
  // closes, but an incomplete sequence, an unknown one or two escapes decode as kOther.
  const Case cases[] = {
      {"\r", TerminalKey::kClose},        {"\n", TerminalKey::kClose},
      {"\x1b", TerminalKey::kClose},      {"\x1b[A", TerminalKey::kLineUp},
      {"\x1bOA", TerminalKey::kLineUp},   {"k", TerminalKey::kLineUp},
      {"\x1b[B", TerminalKey::kLineDown}, {"j", TerminalKey::kLineDown},
      {"\x1b[5~", TerminalKey::kPageUp},  {"\x1b[6~", TerminalKey::kPageDown},
      {" ", TerminalKey::kPageDown},      {"\x1b[H", TerminalKey::kTop},
      {"\x1b[1~", TerminalKey::kTop},     {"\x1b[F", TerminalKey::kBottom},
      {"\x1b[4~", TerminalKey::kBottom},  {"q", TerminalKey::kOther},
      {"\x1b[C", TerminalKey::kOther},    {"\x1b[5", TerminalKey::kOther},
      {"\x1b\x1b", TerminalKey::kOther},
  };
  for (const Case& c : cases) {
    // The message drops the first byte so a leading escape is not written raw to the test output.
    EXPECT_EQ(DecodeTerminalKey(c.bytes), c.key) << c.bytes.substr(1);
  }
}

TEST(TerminalKeysTest, ScrollsWithinTheText) {
  struct Case {
    std::size_t first;
    TerminalKey key;
    std::size_t expected;
  };
  // Ten rows of 25 shown: rows 0 to 15 can come first.
  const Case cases[] = {
      {0, TerminalKey::kLineUp, 0},    {5, TerminalKey::kLineUp, 4},
      {5, TerminalKey::kLineDown, 6},  {15, TerminalKey::kLineDown, 15},
      {0, TerminalKey::kPageDown, 10}, {10, TerminalKey::kPageDown, 15},
      {12, TerminalKey::kPageUp, 2},   {7, TerminalKey::kPageUp, 0},
      {9, TerminalKey::kTop, 0},       {3, TerminalKey::kBottom, 15},
      {4, TerminalKey::kOther, 4},
  };
  for (const Case& c : cases) {
    // With 10 of 25 rows shown, the first row stays from 0 to 15 and a page moves 10, clamped. So
    // 10 plus a page gives 15, and 7 less a page gives 0.
    EXPECT_EQ(ScrolledFirstRow(c.first, c.key, 10, 25), c.expected)
        << c.first << " " << static_cast<int>(c.key);
  }
  // A text that fits never moves.
  EXPECT_EQ(ScrolledFirstRow(0, TerminalKey::kBottom, 10, 4), 0u);
  // When the rows shown are as many as the text has, the largest first row is 0.
  EXPECT_EQ(ScrolledFirstRow(0, TerminalKey::kPageDown, 10, 10), 0u);
}

}  // namespace
}  // namespace platform
