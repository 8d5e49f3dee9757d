#include "platform/portable/close_key_guard.h"

#include <algorithm>

namespace platform {

void CloseKeyGuard::Shown(long long at_ms) {
  if (!shown_ms_) shown_ms_ = at_ms;
}

void CloseKeyGuard::Arrive(long long at_ms) {
  if (in_run_ && at_ms - *last_key_ms_ >= kRestMilliseconds) in_run_ = false;
  if (!shown_ms_ || at_ms - *shown_ms_ < kQuietMilliseconds) in_run_ = true;
  // Systems date keys one by one, but a backend may mix two clocks' worth;
  // a key dated before the last never shortens the rest.
  last_key_ms_ = last_key_ms_ ? std::max(*last_key_ms_, at_ms) : at_ms;
}

bool CloseKeyGuard::KeyDown(unsigned key, long long at_ms, bool already_down) {
  bool repeat = already_down;
  // Down again with no key up between: the key's auto-repeat.
  if (key_ups_ == KeyUps::kSeen && !down_.insert(key).second) repeat = true;
  Arrive(at_ms);
  return !in_run_ && !repeat;
}

void CloseKeyGuard::KeyUp(unsigned key, long long at_ms) {
  down_.erase(key);
  Arrive(at_ms);
}

void CloseKeyGuard::HeldFromBefore(unsigned key, long long at_ms) {
  if (key_ups_ == KeyUps::kSeen) down_.insert(key);
  Arrive(at_ms);
}

}  // namespace platform
