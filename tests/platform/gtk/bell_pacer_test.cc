#include "platform/gtk/bell_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace platform::gtk {
namespace {

using std::chrono::milliseconds;

// The times, in ms from the first request, of the requests that ring.
std::vector<int> Rings(const std::vector<int>& requests) {
  BellPacer pacer;
  const BellPacer::Clock::time_point start{};
  std::vector<int> rings;
  for (int at : requests) {
    if (pacer.Admit(start + milliseconds(at))) rings.push_back(at);
  }
  return rings;
}

TEST(BellPacer, RingsOncePerIntervalFromTheLastRing) {
  struct Case {
    std::vector<int> requests;
    std::vector<int> rings;
  };
  std::vector<int> every_10_ms;
  for (int at = 0; at <= 3200; at += 10) every_10_ms.push_back(at);
  const Case cases[] = {
      {{0, 0, 0, 1, 2}, {0}},
      {{0, 999, 1000, 1999, 2000}, {0, 1000, 2000}},
      // Requests that never stop do not keep the bell silent.
      {every_10_ms, {0, 1000, 2000, 3000}},
      {{100, 1400, 1600, 2450}, {100, 1400, 2450}},
  };
  for (const Case& c : cases) EXPECT_EQ(Rings(c.requests), c.rings);
}

}  // namespace
}  // namespace platform::gtk
