#include "reminders/reminder_line.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
  std::string year_field;
  std::uint16_t year;
};

TEST(ReminderLineTest, DateFieldsTakeTheValueOfTheirCharacters) {
  const FieldCase cases[] = {
      {"2024", 2024}, {"0000", 0},    {" 024", 24},   {"5-  ", 5},
      {"$7E8", 2024}, {"AAAA", 0},    {"0x1F", 0},    {"-001", 65535},
      {"-12x", 12},   {"+5  ", 5},    {"-x  ", 0},    {"05  ", 5},
      {"5   ", 5},    {"$FFF", 4095}, {"9999", 9999},
  };
  for (const FieldCase& c : cases) {
    const Reminder reminder = ParseReminderLine(c.year_field + "-05-17 Text");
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
    bool has_date_pattern;
  };
  const Case cases[] = {
      {"2024-05-17 Anos da Ana", 2024, 5, 17, "Anos da Ana", true},
      {"2024/05/17xAnos", 2024, 5, 17, "Anos", true},
      {"2024-05-17Texto", 2024, 5, 17, "exto", true},
      {"2024-05-17  two blanks ", 2024, 5, 17, " two blanks ", true},
      {"2024-5-17 x", 2024, 5, 7, "", true},
      {"AAAA-MM-DD texto", 0, 0, 0, "texto", true},
      {"0000-12-25 Natal", 0, 12, 25, "Natal", true},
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
    EXPECT_EQ(reminder.has_date_pattern, c.has_date_pattern) << c.line;
  }
}

TEST(ReminderLineTest, ZeroMatchesAnyAndOtherwiseOnlyEqualFieldsMatch) {
  struct Case {
    std::string line;
    bool matches_2024_05_17;
  };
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
  EXPECT_TRUE(MatchesToday(ParseReminderLine("2024-5-17 x"), 2024, 5, 7));
  EXPECT_TRUE(MatchesToday(ParseReminderLine("2024-05-1"), 2024, 5, 1));
  EXPECT_TRUE(MatchesToday(ParseReminderLine("2024-05-"), 2024, 5, 30));
}

}  // namespace
