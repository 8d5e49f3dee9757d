/*
 * Checks the alert text: ComposeAlertText matches the expected-text helper, even with an empty
 * first piece, and FormatAlertMoment leaves out the time only when the hour, minute and second are
 * all zero.
 */
#include <gtest/gtest.h>

#include "reminders/alert.h"
#include "support/expected_texts.h"
#include "support/scripted_platform.h"

namespace {

TEST(AlertTextTest, JoinsTheEightPieces) {
  EXPECT_EQ(ComposeAlertText("Anos da Ana & do Jo\xE3o", "17/05/2024 10:30:00"),
            testing_support::AlertText("Anos da Ana & do Jo\xE3o",
                                       "17/05/2024 10:30:00"));
  EXPECT_EQ(ComposeAlertText("", "d"), testing_support::AlertText("", "d"));
}

TEST(AlertTextTest, MomentLeavesOutTheTimeOnlyAtMidnight) {
  testing_support::EventLog log;
  testing_support::ScriptedClock clock(log);
  platform::ClockReading reading;
  reading.year = 2024;
  reading.month = 2;
  reading.day = 29;
  // A millisecond of 999 still gives the date alone, here on a leap day.
  reading.millisecond = 999;
  EXPECT_EQ(FormatAlertMoment(clock, reading), "29/02/2024");
  reading.second = 1;
  EXPECT_EQ(FormatAlertMoment(clock, reading), "29/02/2024 00:00:01");
  reading.second = 0;
  // An hour alone is enough to show the full time.
  reading.hour = 23;
  EXPECT_EQ(FormatAlertMoment(clock, reading), "29/02/2024 23:00:00");
}

}  // namespace
