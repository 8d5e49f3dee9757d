/*
 * Checks that SplitCommandLine splits a Windows command line into words by the C runtime's rules
 * for blanks, quotes and backslashes, with its own rule for the program name.
 */
#include "platform/portable/command_line.h"

#include <gtest/gtest.h>

namespace {

using platform::SplitCommandLine;
using Words = std::vector<std::string>;

TEST(CommandLineTest, SplitsAsTheCRuntimeDoes) {
  struct Case {
    const char* line;
    Words words;
  };
  // Backslashes are literal unless a quote follows. 2n of them give n and the quote toggles
  // quoting; 2n + 1 give n and a literal quote. So two backslashes then a quote before b c give
  // one backslash and open a quote, making a\b c.
  const Case cases[] = {
      {"dravone.exe", {"dravone.exe"}},
      {"dravone.exe ?", {"dravone.exe", "?"}},
      {"dravone.exe  \t n   x ", {"dravone.exe", "n", "x"}},
      {"\"C:\\Program Files\\Dravone\\dravone.exe\" n",
       {"C:\\Program Files\\Dravone\\dravone.exe", "n"}},
      {"C:\\dir\\dravone.exe\\ \"a b\"", {"C:\\dir\\dravone.exe\\", "a b"}},
      {"p \"\"", {"p", ""}},
      {"p \"a b\"c d", {"p", "a bc", "d"}},
      {"p a\\\\b", {"p", "a\\\\b"}},
      {"p a\\\"b", {"p", "a\"b"}},
      {"p a\\\\\"b c\"", {"p", "a\\b c"}},
      {"p a\\\\\\\"b", {"p", "a\\\"b"}},
      {"p \"a \"\" b\"", {"p", "a \" b"}},
      {"p \"open to the end", {"p", "open to the end"}},
      {"p \xE0 \xE7\xE3o", {"p", "\xE0", "\xE7\xE3o"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

TEST(CommandLineTest, TheProgramNameTakesNoEscapes) {
  // In the program name a backslash is always literal and a quote only toggles quoting. So the
  // quoted part ends at its second quote, and b joins it. An empty line gives one empty word.
  EXPECT_EQ(SplitCommandLine("\"C:\\a\\\"b c"), (Words{"C:\\a\\b", "c"}));
  EXPECT_EQ(SplitCommandLine(""), (Words{""}));
}

}  // namespace
