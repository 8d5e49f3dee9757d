/*
 * Checks CharacterColumns against a table of code points and the 0, 1 or 2 terminal columns each
 * should take; many entries sit on the first or last code point of a range, such as 0xD7A3 and
 * 0xD7A4 on either side of a change from two columns to one.
 */
#include "platform/posix/console/character_width.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform {
namespace {

TEST(CharacterWidthTest, GivesTheColumnsOfTerminals) {
  struct Case {
    std::uint32_t code;
    std::size_t columns;
  };
  const Case cases[] = {
      {'A', 1},      {0xE9, 1},    {0x00AD, 1},  {0x0301, 0},  {0x036F, 0},
      {0x0370, 1},   {0x05D0, 1},  {0x05B4, 0},  {0x0E31, 0},  {0x0E32, 1},
      {0x1100, 2},   {0x1160, 0},  {0x200B, 0},  {0x200D, 0},  {0x2329, 2},
      {0x2E80, 2},   {0x3000, 2},  {0x303F, 1},  {0x3099, 0},  {0x4E00, 2},
      {0x9FFF, 2},   {0xAC00, 2},  {0xD7A3, 2},  {0xD7A4, 1},  {0xFE0F, 0},
      {0xFEFF, 0},   {0xFF01, 2},  {0xFF61, 1},  {0xFFE6, 2},  {0x1F1E6, 1},
      {0x1F300, 2},  {0x1F321, 1}, {0x1F600, 2}, {0x1F3FB, 2}, {0x1F9FF, 2},
      {0x2764, 1},   {0x231A, 2},  {0x20000, 2}, {0x3FFFD, 2}, {0xE0100, 0},
      {0x10FFFF, 1},
  };
  for (const Case& c : cases) {
    // std::hex makes a failure name the code point in hex, as the table writes it.
    EXPECT_EQ(CharacterColumns(c.code), c.columns) << std::hex << c.code;
  }
}

}  // namespace
}  // namespace platform
