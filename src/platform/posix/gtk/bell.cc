/*
 * Rings a GTK display's bell at a pace BellPacer sets: each request sounds now, waits on the GLib
 * main loop, or is dropped. Sound chooses once per display, at construction, between the display's
 * own beep and ThemeBell. later_ holds the one pending timeout; RingLater replaces it and the
 * destructor removes it, so the callback never reaches a destroyed Bell.
 */
#include "platform/posix/gtk/bell.h"

#include <algorithm>
#include <chrono>

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#endif

namespace platform::gtk {

namespace {

bool DisplayRingsItsBell(GdkDisplay* display) {
#ifdef GDK_WINDOWING_X11
  if (GDK_IS_X11_DISPLAY(display)) return true;
#endif
#ifdef GDK_WINDOWING_WAYLAND
  if (GDK_IS_WAYLAND_DISPLAY(display)) {
    // True only when the compositor lists the gtk_shell1 global in its registry.
    return gdk_wayland_display_query_registry(display, "gtk_shell1");
  }
#endif
  return false;
}

}  // namespace

Bell::Bell(GdkDisplay* display)
    : display_(display), display_rings_(DisplayRingsItsBell(display)) {}

Bell::~Bell() {
  if (later_ != 0) g_source_remove(later_);
}

void Bell::Ring() {
  switch (pacer_.Request(BellPacer::Clock::now())) {
    case BellPacer::Verdict::kRing:
      Sound();
      break;
    case BellPacer::Verdict::kRingLater:
      RingLater();
      break;
    case BellPacer::Verdict::kDrop:
      break;
  }
}

// On the main loop, which runs while the box shows. A ring put off before
// may still wait there, overtaken since: it goes, or it would ring too soon.
void Bell::RingLater() {
  if (later_ != 0) g_source_remove(later_);
  const auto wait = pacer_.LaterAt() - BellPacer::Clock::now();
  // Rounded up so the timer never fires before LaterAt, and a wait already past becomes 0 ms.
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
  later_ = g_timeout_add(
      static_cast<guint>(std::max<long long>(ms, 0)),
      [](gpointer data) {
        auto* bell = static_cast<Bell*>(data);
        // Cleared first: returning G_SOURCE_REMOVE ends the source, and the destructor must not
        // remove it again.
        bell->later_ = 0;
        if (bell->pacer_.RingLaterDue(BellPacer::Clock::now())) bell->Sound();
        return G_SOURCE_REMOVE;
      },
      this);
}

void Bell::Sound() {
  if (!display_rings_) {
    theme_bell_.Ring();
    return;
  }
  gdk_display_beep(display_);
  // Sends the beep request now instead of with the display's next batch.
  gdk_display_flush(display_);
}

}  // namespace platform::gtk
