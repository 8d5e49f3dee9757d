#include "platform/posix/gtk/close_keys.h"

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <optional>

#include "platform/portable/close_key_guard.h"

namespace platform::gtk {

namespace {

// Created as the window maps: the box appears then.
using GuardSlot = std::optional<CloseKeyGuard>;

long long NowMilliseconds() { return g_get_monotonic_time() / 1000; }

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

gboolean OnMap(GtkWidget* window, GdkEvent*, gpointer slot) {
  GuardSlot* guard = static_cast<GuardSlot*>(slot);
  guard->emplace(NowMilliseconds(), CloseKeyGuard::KeyUps::kSeen);
  HoldKeysDown(window, &**guard);
  return FALSE;
}

// Keys held down in another window come along when the focus comes back.
gboolean OnFocusIn(GtkWidget* window, GdkEvent*, gpointer slot) {
  GuardSlot* guard = static_cast<GuardSlot*>(slot);
  if (guard->has_value()) HoldKeysDown(window, &**guard);
  return FALSE;
}

// Runs before the window hands the key to OK or to the dialog's own keys.
gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer slot) {
  if (!ClosesBox(event->keyval)) return FALSE;
  GuardSlot* guard = static_cast<GuardSlot*>(slot);
  const bool acts = guard->has_value() &&
                    (*guard)->Press(event->hardware_keycode, NowMilliseconds());
  return acts ? FALSE : TRUE;
}

gboolean OnKeyRelease(GtkWidget*, GdkEventKey* event, gpointer slot) {
  GuardSlot* guard = static_cast<GuardSlot*>(slot);
  if (guard->has_value()) (*guard)->Release(event->hardware_keycode);
  return FALSE;
}

}  // namespace

void GuardCloseKeys(GtkWidget* window) {
  GuardSlot* guard = new GuardSlot;
  g_object_set_data_full(
      G_OBJECT(window), "dravone-close-key-guard", guard,
      [](gpointer slot) { delete static_cast<GuardSlot*>(slot); });
  g_signal_connect(window, "map-event", G_CALLBACK(OnMap), guard);
  g_signal_connect(window, "focus-in-event", G_CALLBACK(OnFocusIn), guard);
  g_signal_connect(window, "key-press-event", G_CALLBACK(OnKeyPress), guard);
  g_signal_connect(window, "key-release-event", G_CALLBACK(OnKeyRelease),
                   guard);
}

}  // namespace platform::gtk
