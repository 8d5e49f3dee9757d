/*
 * Checks that ComposeLastRunReport writes every ClockReading field in unpadded decimal, with the
 * separators LastRunText expects.
 */
#include "lastrun/last_run_report.h"

#include <gtest/gtest.h>

#include "support/expected_texts.h"

namespace {

TEST(LastRunReportTest, ShowsTheRecordInPlainDecimal) {
  platform::ClockReading record;
  record.year = 2024;
  record.month = 3;
  record.day = 5;
  record.hour = 14;
  record.minute = 7;
  record.second = 9;
  record.millisecond = 123;
  EXPECT_EQ(ComposeLastRunReport(record),
            testing_support::LastRunText("2024-3-5- \xE0s 14:7:9:123"));
}

// Only year is set, so every other field must come out as zero, and 65535 is the largest unsigned
// 16-bit value.
TEST(LastRunReportTest, ShowsZerosAndTheWhole16BitRange) {
  platform::ClockReading record;
  record.year = 65535;
  EXPECT_EQ(ComposeLastRunReport(record),
            testing_support::LastRunText("65535-0-0- \xE0s 0:0:0:0"));
}

}  // namespace
