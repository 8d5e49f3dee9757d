#include "platform/posix/console/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/portable/close_key_guard.h"

namespace platform {
namespace {

using Key = TerminalKey;
using Keys = std::vector<TerminalKey>;

std::string Repeated(const std::string& bytes, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += bytes;
  return out;
}

// The keys of `reads`, fed one after another, then the wait for more
// bytes running out when `then_quiet`.
Keys KeysOf(const std::vector<std::string>& reads, bool then_quiet) {
  TerminalKeyParser parser;
  std::vector<TerminalKeyPress> presses;
  for (const std::string& read : reads) parser.Feed(read, 0, &presses);
  if (then_quiet) parser.Expire(&presses);
  Keys keys;
  for (const TerminalKeyPress& press : presses) keys.push_back(press.key);
  return keys;
}

TEST(TerminalKeysTest, EverySequenceActsOnceHoweverItArrives) {
  struct Case {
    std::vector<std::string> reads;
    bool then_quiet;
    Keys keys;
  };
  const Case cases[] = {
      // The forms of the usual terminals, each read whole.
      {{"\x1b[A"}, false, {Key::kLineUp}},
      {{"\x1bOA"}, false, {Key::kLineUp}},
      {{"\x1b[B"}, false, {Key::kLineDown}},
      {{"\x1bOB"}, false, {Key::kLineDown}},
      {{"\x1b[5~"}, false, {Key::kPageUp}},
      {{"\x1b[6~"}, false, {Key::kPageDown}},
      {{"\x1b[H\x1bOH\x1b[1~\x1b[7~"}, false, Keys(4, Key::kTop)},
      {{"\x1b[F\x1bOF\x1b[4~\x1b[8~"}, false, Keys(4, Key::kBottom)},
      {{"\r\n"}, false, {Key::kEnter, Key::kEnter}},
      {{"kjb gGq"},
       false,
       {Key::kLineUp, Key::kLineDown, Key::kPageUp, Key::kPageDown, Key::kTop,
        Key::kBottom, Key::kOther}},
      // A held arrow, or a terminal that sent several in one write.
      {{Repeated("\x1b[B", 10)}, false, Keys(10, Key::kLineDown)},
      {{"\x1b[B\x1b[B\x1bOB\x1b[6~\x1b[A"},
       false,
       {Key::kLineDown, Key::kLineDown, Key::kLineDown, Key::kPageDown,
        Key::kLineUp}},
      // Cut anywhere across reads.
      {{"\x1b", "[", "5", "~"}, false, {Key::kPageUp}},
      {{"\x1b[", "B\x1b", "OB\x1b"}, false, {Key::kLineDown, Key::kLineDown}},
      {{"\x1b[", "B\x1b", "OB\x1b"},
       true,
       {Key::kLineDown, Key::kLineDown, Key::kEscape}},
      // A lone Escape is a key once nothing follows; another Escape or a
      // key right after it is its own press, or Alt and the key.
      {{"\x1b"}, false, {}},
      {{"\x1b"}, true, {Key::kEscape}},
      {{"\x1b", "\x1b"}, true, {Key::kEscape, Key::kEscape}},
      {{"\x1b", "j"}, true, {Key::kOther}},
      // Other keys, modified arrows and broken sequences never act, and a
      // control byte inside a sequence still counts.
      {{"\x1b[C\x1b[1;5A\x1b[[A\x1bOP"}, false, Keys(4, Key::kOther)},
      {{"\x1b[5\r"}, false, {Key::kOther, Key::kEnter}},
      {{"\x1b[5"}, true, {Key::kOther}},
      {{"\x1b[" + std::string(1000, '5') + "~"}, false, {Key::kOther}},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& read : c.reads) shown += "|" + read;
    EXPECT_EQ(KeysOf(c.reads, c.then_quiet), c.keys) << shown.substr(1);
  }
}

TEST(TerminalKeysTest, AKeyIsTimedByItsFirstByte) {
  TerminalKeyParser parser;
  std::vector<TerminalKeyPress> keys;
  parser.Feed("\x1b[", 100, &keys);
  parser.Feed("A\x1b", 130, &keys);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].at_ms, 100);
  EXPECT_TRUE(parser.Pending());
  // The Escape waited for more bytes, but was pressed when it came.
  parser.Expire(&keys);
  EXPECT_FALSE(parser.Pending());
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[1].key, TerminalKey::kEscape);
  EXPECT_EQ(keys[1].at_ms, 130);
}

TEST(TerminalKeysTest, KeysReadTogetherAreDatedAsTyped) {
  // A typist at six keys a second, Enter among them, and a program kept
  // from reading for 1.2 s: the keys of that time come in one read.
  TerminalKeyParser parser;
  std::vector<TerminalKeyPress> keys;
  parser.Feed("a", 1000, &keys);
  DateKeysOfOneRead(&keys, 0, 900, 1000);
  parser.Feed("bc\rde f\r", 2200, &keys);
  DateKeysOfOneRead(&keys, 1, 1000, 2200);
  ASSERT_EQ(keys.size(), 9u);
  EXPECT_EQ(keys[0].at_ms, 1000);
  for (std::size_t i = 1; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].at_ms, 1000 + 150 * static_cast<long long>(i)) << i;
  }
  // So the box's guard sees the typing go on, with no pause in it.
  CloseKeyGuard guard(CloseKeyGuard::KeyUps::kUnseen);
  guard.Shown(700);
  for (const TerminalKeyPress& key : keys) {
    EXPECT_FALSE(guard.KeyDown(static_cast<unsigned>(key.key), key.at_ms))
        << key.at_ms;
  }
  // One key alone keeps the moment it was read.
  parser.Feed("\r", 3300, &keys);
  DateKeysOfOneRead(&keys, 9, 2200, 3300);
  EXPECT_EQ(keys[9].at_ms, 3300);
  EXPECT_TRUE(guard.KeyDown(static_cast<unsigned>(keys[9].key), 3300));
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
    EXPECT_EQ(ScrolledFirstRow(c.first, c.key, 10, 25), c.expected)
        << c.first << " " << static_cast<int>(c.key);
  }
  // A text that fits never moves, nor one with no row in sight.
  EXPECT_EQ(ScrolledFirstRow(0, TerminalKey::kBottom, 10, 4), 0u);
  EXPECT_EQ(ScrolledFirstRow(0, TerminalKey::kPageDown, 10, 10), 0u);
  EXPECT_EQ(ScrolledFirstRow(0, TerminalKey::kLineDown, 0, 10), 0u);
}

}  // namespace
}  // namespace platform
