#ifndef DRAVONE_PLATFORM_PORTABLE_CLOSE_KEY_GUARD_H_
#define DRAVONE_PLATFORM_PORTABLE_CLOSE_KEY_GUARD_H_

#include <optional>
#include <set>

namespace platform {

// Decides whether a key may close a box that is on screen. A box that comes
// up while the user types elsewhere (a password at login, a search, a
// letter) must not take the next Enter or space and vanish unseen. So no key
// acts in the box's first half second, nor any key of a run of typing that
// began before the box or in that half second, until the keyboard has rested
// for a second; nor a key held down from before, until it has come up. A
// click is none of its business: it always acts.
//
// The rule lives here alone. Each backend only reports what its system
// tells it, every key and not only those that close (letters are typing
// too): when the box's first frame reached the screen, each key going down
// (saying when the system knows the key was already down), each key coming
// up, the keys found down as the box gets the keyboard. Times are on one
// monotonic clock, in milliseconds: the moment the key was typed where the
// system tells it, so that a program slow to read its keys judges them as
// they were typed.
class CloseKeyGuard {
 public:
  // How long after its first frame a box takes no key.
  static constexpr long long kQuietMilliseconds = 500;
  // How long the keyboard must rest to end a run of typing.
  static constexpr long long kRestMilliseconds = 1000;

  // Whether the backend is told when a key comes up (a window system is; a
  // terminal is not, and there only the rest ends a held key's repeats).
  enum class KeyUps { kUnseen, kSeen };

  explicit CloseKeyGuard(KeyUps key_ups) : key_ups_(key_ups) {}

  // The box's first frame was on screen at `at_ms`. Keys before it never
  // act: nobody has seen the box.
  void Shown(long long at_ms);
  // `key` went down at `at_ms`; `already_down` when the system says so (an
  // auto-repeat, or a key pressed before the box had the keyboard). True
  // when the key may act, if it is one that closes the box.
  bool KeyDown(unsigned key, long long at_ms, bool already_down = false);
  // `key` came up at `at_ms`.
  void KeyUp(unsigned key, long long at_ms);
  // `key` was found down at `at_ms`: pressed before, elsewhere. Where key
  // ups are seen, it acts only once it has come up and gone down again.
  void HeldFromBefore(unsigned key, long long at_ms);

  // Whether a user whose last input was `idle_ms` ago has paused their
  // typing, so a box may take the keyboard from the window they type in.
  static bool AtRest(long long idle_ms) { return idle_ms >= kRestMilliseconds; }

 private:
  // A key event at `at_ms`: it goes on with a run of typing, or ends one
  // that rested, or starts one while the box is new.
  void Arrive(long long at_ms);

  KeyUps key_ups_;
  std::optional<long long> shown_ms_;
  // A run of typing that began before the box or in its quiet time, and
  // has not yet rested.
  bool in_run_ = false;
  std::optional<long long> last_key_ms_;
  // Keys down now, where key ups are seen.
  std::set<unsigned> down_;
};

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PORTABLE_CLOSE_KEY_GUARD_H_
