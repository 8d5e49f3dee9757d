#include "platform/portable/close_key_guard.h"

namespace platform {

CloseKeyGuard::CloseKeyGuard(long long shown_ms, KeyUps key_ups)
    : shown_ms_(shown_ms), key_ups_(key_ups) {}

bool CloseKeyGuard::Press(unsigned key, long long now_ms) {
  if (now_ms - shown_ms_ < kQuietMilliseconds) {
    held_[key] = now_ms;
    return false;
  }
  const auto held = held_.find(key);
  if (held != held_.end()) {
    // Still repeating: the same hold that began too early. A key's first
    // repeat may come later than the gap (a window system waits half a
    // second or more), so where key ups are seen only one ends a hold.
    if (key_ups_ == KeyUps::kSeen ||
        now_ms - held->second < kRepeatGapMilliseconds) {
      held->second = now_ms;
      return false;
    }
    // A pause longer than any auto-repeat: the key came up unseen.
    held_.erase(held);
  }
  return true;
}

void CloseKeyGuard::HeldFromBefore(unsigned key, long long now_ms) {
  held_[key] = now_ms;
}

void CloseKeyGuard::Release(unsigned key) { held_.erase(key); }

}  // namespace platform
