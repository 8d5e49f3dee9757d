/*
 * Rings the bell at most once per pacer interval. X11 displays, and Wayland displays that
 * advertise gtk_shell1, get gdk_display_beep; other displays fall back to theme_bell_. Which of
 * the two paths a display takes is decided once, at construction.
 */
#include "platform/gtk/bell.h"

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
    return gdk_wayland_display_query_registry(display, "gtk_shell1");
  }
#endif
  return false;
}

}  // namespace

Bell::Bell(GdkDisplay* display)
    : display_(display), display_rings_(DisplayRingsItsBell(display)) {}

void Bell::Ring() {
  if (!pacer_.Admit(BellPacer::Clock::now())) return;
  if (!display_rings_) {
    theme_bell_.Ring();
    return;
  }
  // The flush below sends the beep request at once rather than at the next event loop turn.
  gdk_display_beep(display_);
  gdk_display_flush(display_);
}

}  // namespace platform::gtk
