/*
 * Checks how ParseReminderLine cuts a line at fixed positions and converts each field with
 * ConvertInteger, and how MatchesToday compares the parsed fields with a date. The year comes from
 * characters 0 to 3, the month from 5 and 6, the day from 8 and 9, and the text from 11 on. The
 * separator characters are never read, so shifted or foreign characters change only the values
 * taken from the fixed slots.
 */
#include "reminders/reminder_line.h"

#include <gtest/gtest.h>

#include <string>

#include "textio/convert_integer.h"

namespace {

struct FieldCase {
  std::string year_field;
  std::uint16_t year;
};

TEST(ReminderLineTest, DateFieldsTakeTheValueOfTheirCharacters) {
  // Each field keeps ConvertInteger's value cut to 16 bits. "$7E8" is hex 7*256 + 14*16 + 8 =
  // 2024, and "-001" is -1, which wraps to 65535.
  const FieldCase cases[] = {
      {"2024", 2024}, {"0000", 0},    {" 024", 24},   {"5-  ", 5},
      {"$7E8", 2024}, {"AAAA", 0},    {"0x1F", 0},    {"-001", 65535},
      {"-12x", 12},   {"+5  ", 5},    {"-x  ", 0},    {"05  ", 5},
      {"5   ", 5},    {"$FFF", 4095}, {"9999", 9999},
  };
  for (const FieldCase& c : cases) {
    // Only the year slot varies, and the month and day parts stay fixed, so each case tests the
    // year conversion alone.
    const std::string line = c.year_field + "-05-17 Text";
    const Reminder reminder = ParseReminderLine(line);
    EXPECT_EQ(reminder.year, c.year) << '"' << c.year_field << '"';
    EXPECT_EQ(reminder.month, 5);
    EXPECT_EQ(reminder.day, 17);
  }
}

TEST(ReminderLineTest, CutsAtFixedPositionsWhateverTheLineHolds) {
  struct Case {
    std::string line;
    std::uint16_t year, month, day;
    std::string text;
    bool can_match;
  };
  // A one-digit month shifts everything after it. In "2024-5-17 x" the month slot holds "5-",
  // giving 5, and the day slot holds "7 ", giving 7. That line ends at character 11, so its text
  // is empty. can_match is false only for lines shorter than 8 characters: "2024-05-" still
  // matches and "2024-05" does not.
  const Case cases[] = {
      {"2024-05-17 Anos da Ana", 2024, 5, 17, "Anos da Ana", true},
      {"2024/05/17xAnos", 2024, 5, 17, "Anos", true},
      {"2024-05-17Texto", 2024, 5, 17, "exto", true},
      {"2024-05-17  two blanks ", 2024, 5, 17, " two blanks ", true},
      {"2024-5-17 x", 2024, 5, 7, "", true},
      {"AAAA-MM-DD texto", 0, 0, 0, "texto", true},
      {"0000-12-25 Natal", 0, 12, 25, "Natal", true},
      {"9999-99-99 max", 9999, 99, 99, "max", true},
      {"2024-05-1x one", 2024, 5, 1, "one", true},
      {"2024-0x-17 x", 2024, 0, 17, "x", true},
      {"x024-05-17 x", 0, 5, 17, "x", true},
      {"2024-05-17 ", 2024, 5, 17, "", true},
      {"2024-05-17", 2024, 5, 17, "", true},
      {"2024-05-1", 2024, 5, 1, "", true},
      {"2024-05-", 2024, 5, 0, "", true},
      {"2024-05", 2024, 5, 0, "", false},
      {"2024-", 2024, 0, 0, "", false},
      {"", 0, 0, 0, "", false},
      {std::string("2024-0\0-17 nul", 14), 2024, 0, 17, "nul", true},
  };
  for (const Case& c : cases) {
    const Reminder reminder = ParseReminderLine(c.line);
    EXPECT_EQ(reminder.year, c.year) << c.line;
    EXPECT_EQ(reminder.month, c.month) << c.line;
    EXPECT_EQ(reminder.day, c.day) << c.line;
    EXPECT_EQ(reminder.text, c.text) << c.line;
    EXPECT_EQ(reminder.can_match, c.can_match) << c.line;
  }
}

// Lines of plain digits take a shorter road; every byte at every digit
// position must give the field the conversion gives.
TEST(ReminderLineTest, EveryByteInEveryFieldGivesTheConvertedValue) {
  // This is the reference value: the same slot run through ConvertInteger and cut to 16 bits,
  // which ParseReminderLine must give for any byte.
  const auto field_value = [](const std::string& line, std::size_t start,
                              std::size_t length) {
    return static_cast<std::uint16_t>(
        ConvertInteger(line.substr(start, length)).value);
  };
  for (const std::string base :
       {"2024-05-17 x", "0000-00-00 x", "9999-99-99"}) {
    // Positions 4 and 7 are separators that no field reads, so only the eight digit positions are
    // varied.
    for (const std::size_t position : {0, 1, 2, 3, 5, 6, 8, 9}) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string line = base;
        line[position] = static_cast<char>(byte);
        const Reminder reminder = ParseReminderLine(line);
        ASSERT_EQ(reminder.year, field_value(line, 0, 4))
            << testing::PrintToString(line);
        ASSERT_EQ(reminder.month, field_value(line, 5, 2))
            << testing::PrintToString(line);
        ASSERT_EQ(reminder.day, field_value(line, 8, 2))
            << testing::PrintToString(line);
      }
    }
  }
}

TEST(ReminderLineTest, ZeroMatchesAnyAndOtherwiseOnlyEqualFieldsMatch) {
  struct Case {
    std::string line;
    bool matches_2024_05_17;
  };
  // "heading line" has no digits, so every field is 0 and it matches any date. "0000-13-17" fails
  // because a month of 13 never equals 5. "-001-05-17" fails because its year is 65535.
  const Case cases[] = {
      {"0000-00-00 a", true},  {"2024-05-17 a", true},  {"0000-05-17 a", true},
      {"2024-00-17 a", true},  {"2024-05-00 a", true},  {"0000-00-17 a", true},
      {"2025-05-17 a", false}, {"2024-06-17 a", false}, {"2024-05-18 a", false},
      {"2024-05-1", false},    {"-001-05-17 a", false}, {"$7E8-05-17 a", true},
      {"0000-13-17 a", false}, {"0000-05-32 a", false}, {"2024-5-17 x", false},
      {"heading line", true},  {"2024-05", false},      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesToday(ParseReminderLine(c.line), 2024, 5, 17),
              c.matches_2024_05_17)
        << c.line;
  }
  // Shifted or short lines match the date their slots give. A nine-character line has day 1, and
  // an eight-character line has day 0, which matches any day.
  const std::string one_digit_month = "2024-5-17 x";
  const std::string nine_characters = "2024-05-1";
  const std::string eight_characters = "2024-05-";
  EXPECT_TRUE(MatchesToday(ParseReminderLine(one_digit_month), 2024, 5, 7));
  EXPECT_TRUE(MatchesToday(ParseReminderLine(nine_characters), 2024, 5, 1));
  EXPECT_TRUE(MatchesToday(ParseReminderLine(eight_characters), 2024, 5, 30));
}

}  // namespace
