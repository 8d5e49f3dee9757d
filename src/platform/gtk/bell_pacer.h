#ifndef DRAVONE_PLATFORM_GTK_BELL_PACER_H_
#define DRAVONE_PLATFORM_GTK_BELL_PACER_H_

#include <chrono>
#include <optional>

namespace platform::gtk {

// Lets a bell ring at most once per interval, measured from the last ring
// it let through: a request while the bell still sounds is dropped, as a
// beep on Windows is cut by the next one, so a hundred requests in a row
// are heard as one bell and never as a hundred streams summed into one
// clipped roar. Requests that keep coming ring once per interval.
class BellPacer {
 public:
  using Clock = std::chrono::steady_clock;

  // A second: far longer than the sound theme's bell (0.11 s) and the X
  // server's own (100 ms), so that no two sounds overlap; and mutter shows
  // one bell as two flashes of the screen, so only a bell a second keeps a
  // visible bell within three flashes in any second.
  static constexpr Clock::duration kInterval = std::chrono::seconds(1);

  // Whether a request made at `now` may ring.
  bool Admit(Clock::time_point now) {
    if (last_ring_ && now - *last_ring_ < kInterval) return false;
    last_ring_ = now;
    return true;
  }

 private:
  std::optional<Clock::time_point> last_ring_;
};

}  // namespace platform::gtk

#endif  // DRAVONE_PLATFORM_GTK_BELL_PACER_H_
