/*
 * Checks that ProgramTitle keeps a file name up to its first dot, leaves the first character as it
 * is and lowers the rest, giving an empty title when the name starts with a dot.
 */
#include "run/messages.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramTitleTest, CutsAtTheFirstDotAndLowersAllButTheFirstCharacter) {
  const std::pair<std::string, std::string> cases[] = {
      {"DRAVONE.EXE", "Dravone"},
      {"dravone.exe", "dravone"},
      {"dravone", "dravone"},
      {"MY.PROG.V2.EXE", "My"},
      {"\xC9TUDE.EXE", "\xC9tude"},
      {"A\xC9\xD7.EXE", "A\xE9\xD7"},
      {".hidden", ""},
  };
  for (const auto& [file_name, title] : cases) {
    EXPECT_EQ(ProgramTitle(file_name), title) << file_name;
  }
}

}  // namespace
