#include "platform/portable/close_key_guard.h"

#include <gtest/gtest.h>

namespace {

using platform::CloseKeyGuard;

constexpr unsigned kEnter = 1;
constexpr unsigned kEscape = 2;

TEST(CloseKeyGuardTest, KeysInTheFirstHalfSecondNeverAct) {
  CloseKeyGuard guard(1000);
  EXPECT_FALSE(guard.Press(kEnter, 1000));
  guard.Release(kEnter);
  EXPECT_FALSE(guard.Press(kEscape, 1499));
  guard.Release(kEscape);
  EXPECT_TRUE(guard.Press(kEnter, 1500));
  EXPECT_TRUE(guard.Press(kEscape, 2000));
}

TEST(CloseKeyGuardTest, AKeyHeldFromBeforeActsOnlyAfterItComesUp) {
  CloseKeyGuard guard(0);
  // Auto-repeat of a key held since before the box: 30 presses a second.
  for (long long t = 10; t < 3000; t += 33) {
    EXPECT_FALSE(guard.Press(kEnter, t)) << t;
  }
  // Another key is not held.
  EXPECT_TRUE(guard.Press(kEscape, 3000));
  guard.Release(kEnter);
  EXPECT_TRUE(guard.Press(kEnter, 3010));
}

TEST(CloseKeyGuardTest, APauseLongerThanAnyRepeatEndsAnUnseenHold) {
  // A terminal never reports a key coming up.
  CloseKeyGuard guard(0);
  EXPECT_FALSE(guard.Press(kEnter, 480));
  EXPECT_FALSE(guard.Press(kEnter, 513));
  EXPECT_FALSE(guard.Press(kEnter, 546));
  EXPECT_TRUE(guard.Press(kEnter, 546 + CloseKeyGuard::kRepeatGapMilliseconds));
}

TEST(CloseKeyGuardTest, WhereKeyUpsAreSeenOnlyOneEndsAHold) {
  // A window system repeats a held key after a delay longer than the gap.
  CloseKeyGuard guard(0, CloseKeyGuard::KeyUps::kSeen);
  EXPECT_FALSE(guard.Press(kEnter, 300));
  EXPECT_FALSE(guard.Press(kEnter, 960));
  EXPECT_FALSE(guard.Press(kEnter, 1000));
  guard.Release(kEnter);
  EXPECT_TRUE(guard.Press(kEnter, 1200));
}

TEST(CloseKeyGuardTest, AKeyFoundDownActsOnlyAfterItComesUp) {
  CloseKeyGuard guard(0, CloseKeyGuard::KeyUps::kSeen);
  guard.HeldFromBefore(kEnter, 0);
  // Its first repeat comes after the quiet time.
  EXPECT_FALSE(guard.Press(kEnter, 660));
  EXPECT_FALSE(guard.Press(kEnter, 700));
  EXPECT_TRUE(guard.Press(kEscape, 700));
  guard.Release(kEnter);
  EXPECT_TRUE(guard.Press(kEnter, 900));
}

}  // namespace
