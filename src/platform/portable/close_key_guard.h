#ifndef DRAVONE_PLATFORM_PORTABLE_CLOSE_KEY_GUARD_H_
#define DRAVONE_PLATFORM_PORTABLE_CLOSE_KEY_GUARD_H_

#include <map>

namespace platform {

// Decides whether a key press may act on a box that is on screen. A box that
// comes up while the user types elsewhere (a password at login, a search)
// must not take the next Enter and vanish unseen: a key pressed in the box's
// first half second, or held down from before it came up, never acts. Every
// backend feeds it the same way, so the rule is the same on every system.
class CloseKeyGuard {
 public:
  // How long a box ignores keys after it appears.
  static constexpr long long kQuietMilliseconds = 500;
  // Presses of one key closer together than this are the key's auto-repeat,
  // for backends that never see a key come up (terminals).
  static constexpr long long kRepeatGapMilliseconds = 150;

  // Whether the backend is told when a key comes up (a window system is; a
  // terminal is not, and a pause in a key's repeats must stand for it).
  enum class KeyUps { kUnseen, kSeen };

  // The box appeared at `shown_ms`, on a monotonic clock in milliseconds.
  explicit CloseKeyGuard(long long shown_ms, KeyUps key_ups = KeyUps::kUnseen);

  // A press (or auto-repeat) of `key` at `now_ms`; true when it may act.
  bool Press(unsigned key, long long now_ms);
  // `key` was found down at `now_ms` as the box got the keyboard: pressed
  // before, elsewhere; it acts only once it has come up.
  void HeldFromBefore(unsigned key, long long now_ms);
  // `key` came up: its next press is a new one.
  void Release(unsigned key);

 private:
  long long shown_ms_;
  KeyUps key_ups_;
  // Keys held since the quiet time, with the moment each last repeated.
  std::map<unsigned, long long> held_;
};

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PORTABLE_CLOSE_KEY_GUARD_H_
