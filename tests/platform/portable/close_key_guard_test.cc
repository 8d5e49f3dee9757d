/*
 * Drives CloseKeyGuard, which decides whether a key going down may act on a box, through timed
 * event scripts. Play feeds each event to one guard in order, on a millisecond clock the script
 * sets, and checks every key down against the verdict the script expects. The cases require that
 * no key acts before Shown or in the first 500 ms after it. A run of typing begun then must hold
 * every key until the keyboard rests a full second. A key found held acts only after it comes up.
 * The kUnseen cases repeat this for a backend that reports no key ups.
 */
#include "platform/portable/close_key_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::CloseKeyGuard;
using KeyUps = CloseKeyGuard::KeyUps;

// The key codes only need to differ from one another.
constexpr unsigned kEnter = 1;
constexpr unsigned kEscape = 2;
constexpr unsigned kLetter = 3;

// What a backend reports, on a clock the test moves; for a key going down,
// whether the guard must let it act.
struct Event {
  // kind picks the guard call Play makes. key defaults to kEnter and acts to false, so Shown,
  // Repeat, Up and Held events leave acts unset.
  enum Kind { kShown, kDown, kRepeat, kUp, kHeld } kind;
  long long at_ms;
  unsigned key = kEnter;
  bool acts = false;
};

Event Shown(long long at) { return {Event::kShown, at}; }
Event Down(long long at, bool acts, unsigned key = kEnter) {
  return {Event::kDown, at, key, acts};
}
// A key down the system marks as already down (Windows' lParam bit 30).
Event Repeat(long long at, unsigned key = kEnter) {
  return {Event::kRepeat, at, key};
}
Event Up(long long at, unsigned key = kEnter) { return {Event::kUp, at, key}; }
Event Held(long long at, unsigned key = kEnter) {
  return {Event::kHeld, at, key};
}

struct Case {
  const char* name;
  KeyUps key_ups;
  std::vector<Event> events;
};

// A fresh guard for each case, so no case's state reaches the next.
void Play(const Case& c) {
  CloseKeyGuard guard(c.key_ups);
  for (const Event& event : c.events) {
    switch (event.kind) {
      case Event::kShown:
        guard.Shown(event.at_ms);
        break;
      case Event::kDown:
        EXPECT_EQ(guard.KeyDown(event.key, event.at_ms), event.acts)
            << c.name << ": key " << event.key << " at " << event.at_ms;
        break;
      case Event::kRepeat:
        // The third argument marks the key as already down, and such a down must never act.
        EXPECT_FALSE(guard.KeyDown(event.key, event.at_ms, true))
            << c.name << ": repeat at " << event.at_ms;
        break;
      case Event::kUp:
        guard.KeyUp(event.key, event.at_ms);
        break;
      case Event::kHeld:
        guard.HeldFromBefore(event.key, event.at_ms);
        break;
    }
  }
}

TEST(CloseKeyGuardTest, KeysActOnlyOnceTheBoxWasSeenAndTheKeyboardRested) {
  // In the first case the box shows at 200, so a down at 699 is 499 ms in and held. After the up
  // at 720 a full second passes, and the down at 1720 acts. In the third case each rest falls 1 to
  // 10 ms short of 1000 from the last key up, until the down at 4448.
  const Case cases[] = {
      {"before the first frame, and in the half second after it",
       KeyUps::kSeen,
       {Down(100, false), Up(150), Shown(200), Down(699, false), Up(720),
        // Rested a second: acts.
        Down(1720, true)}},
      {"at the end of the half second, with nothing typed before",
       KeyUps::kSeen,
       {Shown(0), Down(500, true), Up(560), Down(600, true, kEscape)}},
      {"a run begun in the half second holds slow typing until it rests",
       KeyUps::kSeen,
       {Shown(0), Down(400, false, kLetter), Up(450, kLetter),
        Down(1440, false), Up(1449), Down(2440, false, kEscape),
        Up(2448, kEscape), Down(3447, false), Up(3448), Down(4448, true)}},
      {"typing begun after the half second holds nothing",
       KeyUps::kSeen,
       {Shown(0), Down(600, true, kLetter), Up(650, kLetter), Down(700, true)}},
      {"a terminal, which tells no key up, the same",
       KeyUps::kUnseen,
       {Down(0, false), Shown(10), Down(600, false, kLetter), Down(1599, false),
        Down(2599, true), Down(2650, true)}},
  };
  for (const Case& c : cases) Play(c);
}

TEST(CloseKeyGuardTest, TypingThroughTheBoxNeverClosesItUntilAPause) {
  // Six keys a second, spaces and Returns among them, from 1.5 s before the
  // box to 5 s after it, as a user typing in another window meets it.
  for (const KeyUps key_ups : {KeyUps::kSeen, KeyUps::kUnseen}) {
    CloseKeyGuard guard(key_ups);
    long long up = 0;
    for (long long t = 0; t < 6500; t += 166) {
      // From 1500 on, Shown is called on every pass, always with the time 1500.
      if (t >= 1500) guard.Shown(1500);
      // Multiples of 166 that are also multiples of 3 are Enter, the rest a letter, so Enter keys
      // come among the typing.
      const unsigned key = t % 3 == 0 ? kEnter : kLetter;
      // Keys 166 ms apart never let the keyboard rest a second, and the run began before the box
      // was shown.
      EXPECT_FALSE(guard.KeyDown(key, t)) << t;
      up = t + 60;
      guard.KeyUp(key, up);
    }
    // The last key comes up at 6534, so a down 999 ms later is 1 ms short of a rest. It must be
    // held even with key ups unseen, where the last down was 1059 ms before.
    EXPECT_FALSE(guard.KeyDown(kEnter, up + 999));
    guard.KeyUp(kEnter, up + 1050);
    // The held down came up at up + 1050, so up + 2050 is a full second of rest and the key acts.
    EXPECT_TRUE(guard.KeyDown(kEnter, up + 2050));
  }
}

TEST(CloseKeyGuardTest, AKeyHeldFromBeforeActsOnlyAfterItComesUp) {
  // In the first case the found key's repeats at 650, 690 and 1200 never act, and its up at 1210
  // starts the rest. The down at 2100 comes 890 ms later and is held; the next rest runs from 2150
  // to 3150.
  const Case cases[] = {
      {"found down as the box got the keyboard: X's repeats at 25 a second",
       KeyUps::kSeen,
       {Shown(0), Held(40), Down(650, false), Down(690, false),
        Down(1200, false), Up(1210),
        // Its rest counts from the key up.
        Down(2100, false), Up(2150), Down(3150, true)}},
      {"found down, and the user's repeat slower than the rest",
       KeyUps::kSeen,
       {Shown(0), Held(40), Down(1250, false), Down(1290, false),
        Down(2500, false), Up(2600), Down(2700, true)}},
      {"pressed as the box came up, before it had the keyboard: Windows marks "
       "its repeats as already down",
       KeyUps::kSeen,
       {Shown(0), Repeat(700), Repeat(740), Repeat(1800), Up(1900),
        Down(2000, true)}},
      {"a key found down acts not, another may",
       KeyUps::kSeen,
       {Shown(0), Held(2000), Down(2100, true, kEscape), Down(2200, false)}},
      {"a terminal: a key typed ahead, then its repeats",
       KeyUps::kUnseen,
       {Shown(0), Down(0, false), Down(660, false), Down(693, false),
        Down(1200, false), Down(2200, true)}},
  };
  for (const Case& c : cases) Play(c);
}

}  // namespace
