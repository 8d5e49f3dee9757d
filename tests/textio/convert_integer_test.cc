/*
 * Checks ConvertInteger against a table of decimal, signed and dollar-prefixed hexadecimal texts,
 * against decimals past the 32-bit range, and against texts cut short by an embedded NUL.
 */
#include "textio/convert_integer.h"

#include <gtest/gtest.h>

namespace {

// One input text with the value and validity expected from it.
struct Case {
  std::string text;
  std::int32_t value;
  bool valid;
};

TEST(ConvertIntegerTest, FollowsTheTextRules) {
  // Hex digits fill the 32 bits unsigned, so "$FFFFFFFF" expects -1 and "$80000000" INT32_MIN;
  // invalid texts expect the digits read so far without their sign, so "-7x" expects 7, and
  // "$100000000" expects 268435456, the value of its first eight digits.
  const Case cases[] = {
      {"0", 0, true},
      {"2024", 2024, true},
      {"007", 7, true},
      {"+7", 7, true},
      {"-0", 0, true},
      {"-12", -12, true},
      {"   42", 42, true},
      {"2147483647", 2147483647, true},
      {"-2147483647", -2147483647, true},
      {"$1F", 31, true},
      {"$1f", 31, true},
      {"$7E8", 2024, true},
      {"$FFFFFFFF", -1, true},
      {"$80000000", INT32_MIN, true},
      // Invalid: the value is that of the digits before the offending byte.
      {"", 0, false},
      {" ", 0, false},
      {"x", 0, false},
      {"-", 0, false},
      {"+", 0, false},
      {"12x", 12, false},
      {"-7x", 7, false},
      {"12abc", 12, false},
      {"7 ", 7, false},
      {"\t7", 0, false},
      {"--5", 0, false},
      {"+-5", 0, false},
      {"-$5", 0, false},
      {"$", 0, false},
      {"$G", 0, false},
      {"$1G", 1, false},
      {"0x1F", 0, false},
      {"AAAA", 0, false},
      {"5-", 5, false},
      {"-001", -1, true},
      {"-12x", 12, false},
      {"$100000000", 268435456, false},
  };
  for (const Case& c : cases) {
    const ConvertedInteger result = ConvertInteger(c.text);
    EXPECT_EQ(result.valid, c.valid) << '"' << c.text << '"';
    EXPECT_EQ(result.value, c.value) << '"' << c.text << '"';
  }
}

TEST(ConvertIntegerTest, RejectsDecimalsOutsideThe32BitRange) {
  for (const char* text :
       {"2147483648", "-2147483648", "4294967296", "21474836470"}) {
    EXPECT_FALSE(ConvertInteger(text).valid) << text;
  }
}

TEST(ConvertIntegerTest, TextEndsAtTheFirstNul) {
  // The length argument keeps the NUL and the x inside the string, so only ConvertInteger's own
  // stop at the NUL lets this text be valid.
  const std::string text("12\0x", 4);
  const ConvertedInteger result = ConvertInteger(text);
  EXPECT_TRUE(result.valid);
  EXPECT_EQ(result.value, 12);
  EXPECT_FALSE(ConvertInteger(std::string("\0"
                                          "5",
                                          2))
                   .valid);
}

}  // namespace
