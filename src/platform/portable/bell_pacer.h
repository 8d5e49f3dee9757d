#ifndef DRAVONE_PLATFORM_PORTABLE_BELL_PACER_H_
#define DRAVONE_PLATFORM_PORTABLE_BELL_PACER_H_

#include <chrono>
#include <optional>

namespace platform {

// Lets a bell ring at most once per interval, measured from the last ring:
// a request while the bell still sounds is dropped, as a beep on Windows is
// cut by the next one, so a hundred requests in a row are heard as one bell
// and never as a hundred streams summed into one clipped roar. A request
// that comes later than the run that rang, though, is the next box's and
// must be heard: it rings once the interval is over.
class BellPacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Far longer than the sound theme's bell (0.11 s) and the X server's own
  // (100 ms), so that no two sounds overlap. Mutter shows one bell as two
  // flashes of the screen, over up to a third of a second: a bell every
  // second and a half keeps a visible bell within three flashes in any
  // second, with room for the desktop's delays.
  static constexpr Clock::duration kInterval = std::chrono::milliseconds(1500);
  // The runs before one box take a few milliseconds; a request this long
  // after a ring comes from another box.
  static constexpr Clock::duration kOneBox = std::chrono::milliseconds(250);

  enum class Verdict { kRing, kRingLater, kDrop };

  // What to do with a request made at `now`. After kRingLater, call
  // RingLaterDue at LaterAt() or after.
  Verdict Request(Clock::time_point now) {
    if (!last_ring_ || now - *last_ring_ >= kInterval) {
      last_ring_ = now;
      owed_ = false;
      return Verdict::kRing;
    }
    if (owed_ || now - *last_ring_ < kOneBox) return Verdict::kDrop;
    owed_ = true;
    return Verdict::kRingLater;
  }

  // Whether a ring was put off and has not rung yet.
  bool Owed() const { return owed_; }
  Clock::time_point LaterAt() const { return *last_ring_ + kInterval; }

  // Whether the ring put off is still owed at `now`, and so rings now.
  bool RingLaterDue(Clock::time_point now) {
    if (!owed_) return false;
    last_ring_ = now;
    owed_ = false;
    return true;
  }

 private:
  std::optional<Clock::time_point> last_ring_;
  bool owed_ = false;
};

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PORTABLE_BELL_PACER_H_
