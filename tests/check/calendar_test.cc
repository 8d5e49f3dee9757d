/*
 * Tests that ParseDate accepts exactly the strict YYYY-MM-DD days that exist and that FormatDate
 * gives the same text back. Also tests that NextDay steps through every day, in order, exactly
 * once.
 */
#include "check/calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(Calendar, ParsesOnlyDaysThatExist) {
  struct {
    const char* text;
    bool valid;
  } const cases[] = {
      {"2024-02-29", true},  {"2023-02-29", false},  {"2000-02-29", true},
      {"1900-02-29", false}, {"2024-04-31", false},  {"2024-12-31", true},
      {"2024-13-01", false}, {"2024-00-10", false},  {"2024-01-00", false},
      {"0000-01-01", false}, {"9999-12-31", true},   {"2024-1-01", false},
      {"2024/01/01", false}, {"2024-01-01x", false}, {"", false},
      {"+024-01-01", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDate(c.text).has_value(), c.valid) << c.text;
  }
  const auto date = ParseDate("2027-03-15");
  ASSERT_TRUE(date.has_value());
  EXPECT_EQ(FormatDate(*date), "2027-03-15");
}

TEST(Calendar, NextDayGoesThroughEveryDayOnce) {
  Date day{1899, 12, 25};
  long count = 0;
  // The walk runs from 1899-12-25 to 2101-01-05 inclusive. That is 201 whole years of 365 days,
  // plus 49 leap days (1904 to 2096 by fours), plus the 12 days made of 7 in 1899 and 5 in 2101.
  while (!(Date{2101, 1, 5} < day)) {
    EXPECT_TRUE(ParseDate(FormatDate(day)).has_value()) << FormatDate(day);
    const Date next = NextDay(day);
    // ASSERT stops the loop if NextDay fails to move forward, which would otherwise never end.
    ASSERT_TRUE(day < next) << FormatDate(day);
    day = next;
    ++count;
  }
  // Days that exist, in order, as many as there are: each one once. 1900
  // and 2100 are not leap years, 2000 is.
  EXPECT_EQ(count, 365 * 201 + 49 + 12);
}

}  // namespace
