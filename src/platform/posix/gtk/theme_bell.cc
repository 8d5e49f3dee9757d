#include "platform/posix/gtk/theme_bell.h"

#include <canberra.h>

#include <cstdint>

namespace platform::gtk {

namespace {

// One id for every ring, so a cancel stops whichever still plays.
constexpr std::uint32_t kRingId = 1;

}  // namespace

ThemeBell::~ThemeBell() {
  if (context_ != nullptr) ca_context_destroy(context_);
}

void ThemeBell::Ring() {
  if (unavailable_) return;
  // Connecting once, at the first ring: a session without sound pays for
  // one failed attempt, not one per ring.
  if (context_ == nullptr) {
    if (ca_context_create(&context_) != CA_SUCCESS) {
      context_ = nullptr;
      unavailable_ = true;
      return;
    }
    if (ca_context_open(context_) != CA_SUCCESS) {
      unavailable_ = true;
      return;
    }
  }
  ca_context_cancel(context_, kRingId);
  ca_context_play(context_, kRingId, CA_PROP_EVENT_ID, "bell-window-system",
                  CA_PROP_EVENT_DESCRIPTION, "Bell", nullptr);
}

}  // namespace platform::gtk
