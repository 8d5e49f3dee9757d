#include "platform/portable/bell_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace platform {
namespace {

using Clock = BellPacer::Clock;

int Ms(Clock::time_point at) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                              at.time_since_epoch())
                              .count());
}

// The times in ms of the rings for requests at the given times; a ring put
// off rings when it is due, as the box's main loop runs on after the last
// request.
std::vector<int> Rings(const std::vector<int>& requests) {
  BellPacer pacer;
  std::vector<int> rings;
  const Clock::time_point none = Clock::time_point::max();
  Clock::time_point later = none;
  auto ring_later_until = [&](Clock::time_point now) {
    if (later == none || later > now) return;
    if (pacer.RingLaterDue(later)) rings.push_back(Ms(later));
    later = none;
  };
  for (int ms : requests) {
    const Clock::time_point now{std::chrono::milliseconds(ms)};
    ring_later_until(now);
    switch (pacer.Request(now)) {
      case BellPacer::Verdict::kRing:
        rings.push_back(ms);
        break;
      case BellPacer::Verdict::kRingLater:
        later = pacer.LaterAt();
        break;
      case BellPacer::Verdict::kDrop:
        break;
    }
  }
  ring_later_until(none);
  return rings;
}

TEST(BellPacer, RingsOncePerIntervalAndNeverLosesTheNextBoxsBell) {
  struct Case {
    std::vector<int> requests;
    std::vector<int> rings;
  };
  std::vector<int> every_10_ms;
  for (int at = 0; at <= 4600; at += 10) every_10_ms.push_back(at);
  const Case cases[] = {
      // One box's runs: one bell.
      {{0, 0, 0, 1, 2}, {0}},
      // The report closed at once, then the alert: its bell waits for the
      // interval to end.
      {{0, 1, 2, 600, 601, 602}, {0, 1500}},
      {{0, 1499, 1500, 2999, 3000}, {0, 1500, 3000}},
      // Requests that never stop ring once per interval.
      {every_10_ms, {0, 1500, 3000, 4500}},
      {{100, 1600, 1800, 3100}, {100, 1600, 3100}},
  };
  for (const Case& c : cases) EXPECT_EQ(Rings(c.requests), c.rings);
}

// While the runs keep the main loop busy, a request may come after the ring
// put off was due: it rings, and the ring put off does not follow it.
TEST(BellPacer, ARingPutOffAndOvertakenRingsNoMore) {
  BellPacer pacer;
  const auto at = [](int ms) {
    return Clock::time_point{std::chrono::milliseconds(ms)};
  };
  EXPECT_EQ(pacer.Request(at(0)), BellPacer::Verdict::kRing);
  EXPECT_EQ(pacer.Request(at(500)), BellPacer::Verdict::kRingLater);
  EXPECT_EQ(pacer.LaterAt(), at(1500));
  EXPECT_EQ(pacer.Request(at(1700)), BellPacer::Verdict::kRing);
  EXPECT_FALSE(pacer.RingLaterDue(at(1800)));
}

}  // namespace
}  // namespace platform
