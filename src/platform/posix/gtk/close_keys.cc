#include "platform/posix/gtk/close_keys.h"

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include "platform/portable/close_key_guard.h"

namespace platform::gtk {

namespace {

// An event dated this long ago or less is taken at its date; an older one
// comes from a clock other than ours (a display on another machine).
constexpr long long kLatestDelivery = 5000;

struct BoxKeys {
  CloseKeyGuard guard{CloseKeyGuard::KeyUps::kSeen};
  // Frames painted since the window mapped; -1 before the map.
  int frames = -1;
  gulong frame_handler = 0;
};

long long NowMilliseconds() { return g_get_monotonic_time() / 1000; }

// When a key event happened, on the clock of NowMilliseconds. X servers and
// Wayland compositors date events in milliseconds of the system's monotonic
// clock, cut to 32 bits; a program kept from reading its events for a
// while then still judges the keys as they were typed, not as a burst.
long long EventMilliseconds(guint32 time) {
  const long long now = NowMilliseconds();
  if (time == GDK_CURRENT_TIME) return now;
  const long long age = static_cast<guint32>(static_cast<guint32>(now) - time);
  return age <= kLatestDelivery ? now - age : now;
}

bool ClosesBox(guint keyval) {
  switch (keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
    case GDK_KEY_Escape:
    case GDK_KEY_space:
    case GDK_KEY_KP_Space:
      return true;
    default:
      return false;
  }
}

// Tells the guard of the keys down now: X repeats a key held down into
// whichever window has the focus, and the first repeat a box sees may be
// a key pressed long before it. (A Wayland compositor sends a window no
// press of a key pressed before it had the focus, nor GTK a repeat of it.)
void HoldKeysDown(GtkWidget* window, CloseKeyGuard* guard) {
#ifdef GDK_WINDOWING_X11
  GdkDisplay* display = gtk_widget_get_display(window);
  if (!GDK_IS_X11_DISPLAY(display)) return;
  char keys[32];
  XQueryKeymap(GDK_DISPLAY_XDISPLAY(display), keys);
  const long long now = NowMilliseconds();
  for (unsigned code = 0; code < 8 * sizeof keys; ++code) {
    if ((static_cast<unsigned char>(keys[code / 8]) >> (code % 8)) & 1) {
      guard->HeldFromBefore(code, now);
    }
  }
#else
  (void)window;
  (void)guard;
#endif
}

// The box is on screen from the second frame painted after its map: GDK
// paints a frame only once the display server has taken the one before
// (a Wayland compositor's frame callback, a compositing X11 window
// manager's _NET_WM_FRAME_DRAWN), so by then the first one has been shown.
// The map itself comes before any frame, on Wayland 12 to 46 ms before.
void OnAfterPaint(GdkFrameClock* clock, gpointer keys_pointer) {
  BoxKeys* keys = static_cast<BoxKeys*>(keys_pointer);
  if (keys->frames < 0) return;
  if (++keys->frames < 2) {
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
    return;
  }
  keys->guard.Shown(NowMilliseconds());
  g_signal_handler_disconnect(clock, keys->frame_handler);
  keys->frame_handler = 0;
}

gboolean OnMap(GtkWidget* window, GdkEvent*, gpointer keys_pointer) {
  BoxKeys* keys = static_cast<BoxKeys*>(keys_pointer);
  HoldKeysDown(window, &keys->guard);
  if (keys->frames >= 0) return FALSE;
  keys->frames = 0;
  GdkFrameClock* clock = gtk_widget_get_frame_clock(window);
  keys->frame_handler =
      g_signal_connect(clock, "after-paint", G_CALLBACK(OnAfterPaint), keys);
  gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
  return FALSE;
}

// Keys held down in another window come along when the focus comes back.
gboolean OnFocusIn(GtkWidget* window, GdkEvent*, gpointer keys) {
  HoldKeysDown(window, &static_cast<BoxKeys*>(keys)->guard);
  return FALSE;
}

// Runs before the window hands the key to OK or to the dialog's own keys.
// Every key goes to the guard, letters too: they are typing all the same.
gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer keys) {
  const bool may_act = static_cast<BoxKeys*>(keys)->guard.KeyDown(
      event->hardware_keycode, EventMilliseconds(event->time));
  return ClosesBox(event->keyval) && !may_act ? TRUE : FALSE;
}

gboolean OnKeyRelease(GtkWidget*, GdkEventKey* event, gpointer keys) {
  static_cast<BoxKeys*>(keys)->guard.KeyUp(event->hardware_keycode,
                                           EventMilliseconds(event->time));
  return FALSE;
}

}  // namespace

void GuardCloseKeys(GtkWidget* window) {
  BoxKeys* keys = new BoxKeys;
  g_object_set_data_full(
      G_OBJECT(window), "dravone-close-keys", keys,
      [](gpointer keys) { delete static_cast<BoxKeys*>(keys); });
  g_signal_connect(window, "map-event", G_CALLBACK(OnMap), keys);
  g_signal_connect(window, "focus-in-event", G_CALLBACK(OnFocusIn), keys);
  g_signal_connect(window, "key-press-event", G_CALLBACK(OnKeyPress), keys);
  g_signal_connect(window, "key-release-event", G_CALLBACK(OnKeyRelease), keys);
}

}  // namespace platform::gtk
