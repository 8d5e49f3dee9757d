#include <gtest/gtest.h>

#include "reminders/alert.h"
#include "support/scripted_platform.h"

namespace {

TEST(AlertTextTest, JoinsTheEightPieces) {
  EXPECT_EQ(ComposeAlertText("Anos da Ana & do Jo\xE3o", "17/05/2024 10:30:00"),
            " *** Software Quarnel ***\r Tem a seguinte mensagem:\r\r"
            "Anos da Ana & do Jo\xE3o\r\r       Avisado em: \r"
            "17/05/2024 10:30:00\r");
  EXPECT_EQ(ComposeAlertText("", "d"),
            " *** Software Quarnel ***\r Tem a seguinte mensagem:\r\r"
            "\r\r       Avisado em: \rd\r");
}

TEST(AlertTextTest, MomentLeavesOutTheTimeOnlyAtMidnight) {
  testing_support::EventLog log;
  testing_support::ScriptedClock clock(log);
  platform::ClockReading reading;
  reading.year = 2024;
  reading.month = 2;
  reading.day = 29;
  reading.millisecond = 999;
  EXPECT_EQ(FormatAlertMoment(clock, reading), "29/02/2024");
  reading.second = 1;
  EXPECT_EQ(FormatAlertMoment(clock, reading), "29/02/2024 00:00:01");
  reading.second = 0;
  reading.hour = 23;
  EXPECT_EQ(FormatAlertMoment(clock, reading), "29/02/2024 23:00:00");
}

}  // namespace
