#include "platform/posix/gtk/typing_pause.h"

#include <dlfcn.h>

#ifdef GDK_WINDOWING_X11
#include <X11/extensions/scrnsaver.h>
#include <gdk/gdkx.h>
#endif
#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#endif

#include <optional>

#include "platform/portable/close_key_guard.h"

namespace platform::gtk {

namespace {

constexpr guint kPollMilliseconds = 100;
constexpr int kCallTimeoutMilliseconds = 200;

#ifdef GDK_WINDOWING_X11
// The X screen saver extension's library, loaded on first use as this
// module is: a desktop without it still gets its boxes.
struct ScreenSaverCalls {
  decltype(&XScreenSaverQueryExtension) query_extension;
  decltype(&XScreenSaverAllocInfo) alloc_info;
  decltype(&XScreenSaverQueryInfo) query_info;
};

const ScreenSaverCalls* ScreenSaver() {
  static const ScreenSaverCalls* const calls = []() -> ScreenSaverCalls* {
    void* library = dlopen("libXss.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    ScreenSaverCalls found = {
        reinterpret_cast<decltype(&XScreenSaverQueryExtension)>(
            dlsym(library, "XScreenSaverQueryExtension")),
        reinterpret_cast<decltype(&XScreenSaverAllocInfo)>(
            dlsym(library, "XScreenSaverAllocInfo")),
        reinterpret_cast<decltype(&XScreenSaverQueryInfo)>(
            dlsym(library, "XScreenSaverQueryInfo")),
    };
    if (found.query_extension == nullptr || found.alloc_info == nullptr ||
        found.query_info == nullptr) {
      dlclose(library);
      return nullptr;
    }
    return new ScreenSaverCalls(found);
  }();
  return calls;
}

// How long ago the X server last had input, from any device.
std::optional<long long> X11IdleMilliseconds(GdkDisplay* display) {
  const ScreenSaverCalls* calls = ScreenSaver();
  if (calls == nullptr) return std::nullopt;
  Display* x = GDK_DISPLAY_XDISPLAY(display);
  int event_base = 0;
  int error_base = 0;
  if (!calls->query_extension(x, &event_base, &error_base)) {
    return std::nullopt;
  }
  XScreenSaverInfo* info = calls->alloc_info();
  if (info == nullptr) return std::nullopt;
  std::optional<long long> idle;
  if (calls->query_info(x, DefaultRootWindow(x), info)) idle = info->idle;
  XFree(info);
  return idle;
}
#endif

// GNOME's compositor tells it on the session bus; no other Wayland
// compositor tells it at all.
std::optional<long long> GnomeIdleMilliseconds() {
  if (g_getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) return std::nullopt;
  GDBusConnection* session =
      g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (session == nullptr) return std::nullopt;
  GVariant* reply = g_dbus_connection_call_sync(
      session, "org.gnome.Mutter.IdleMonitor",
      "/org/gnome/Mutter/IdleMonitor/Core", "org.gnome.Mutter.IdleMonitor",
      "GetIdletime", nullptr, G_VARIANT_TYPE("(t)"),
      G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMilliseconds, nullptr,
      nullptr);
  g_object_unref(session);
  if (reply == nullptr) return std::nullopt;
  guint64 idle = 0;
  g_variant_get(reply, "(t)", &idle);
  g_variant_unref(reply);
  return static_cast<long long>(idle);
}

std::optional<long long> IdleMilliseconds(GdkDisplay* display) {
#ifdef GDK_WINDOWING_X11
  if (GDK_IS_X11_DISPLAY(display)) return X11IdleMilliseconds(display);
#endif
#ifdef GDK_WINDOWING_WAYLAND
  if (GDK_IS_WAYLAND_DISPLAY(display)) return GnomeIdleMilliseconds();
#endif
  (void)display;
  return std::nullopt;
}

#ifdef GDK_WINDOWING_WAYLAND
gboolean QuitAtPause(gpointer loop_pointer) {
  const std::optional<long long> idle = GnomeIdleMilliseconds();
  if (idle && !CloseKeyGuard::AtRest(*idle)) return G_SOURCE_CONTINUE;
  g_main_loop_quit(static_cast<GMainLoop*>(loop_pointer));
  return G_SOURCE_REMOVE;
}

// Runs the main loop (a bell owed to this box rings meanwhile) until the
// user has paused for a second.
void WaitForPause() {
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  g_timeout_add(kPollMilliseconds, QuitAtPause, loop);
  g_main_loop_run(loop);
  g_main_loop_unref(loop);
}
#endif

struct PauseWait {
  GtkWindow* window;
  guint timer = 0;
};

// Back to a window like any other.
void EndWait(PauseWait* wait) {
  gtk_window_set_urgency_hint(wait->window, FALSE);
  gtk_window_set_keep_above(wait->window, FALSE);
}

void StopWaiting(PauseWait* wait) {
  if (wait->timer == 0) return;
  g_source_remove(wait->timer);
  wait->timer = 0;
  EndWait(wait);
}

gboolean PollForPause(gpointer wait_pointer) {
  PauseWait* wait = static_cast<PauseWait*>(wait_pointer);
  const std::optional<long long> idle =
      IdleMilliseconds(gtk_widget_get_display(GTK_WIDGET(wait->window)));
  if (idle && !CloseKeyGuard::AtRest(*idle)) return G_SOURCE_CONTINUE;
  wait->timer = 0;
  EndWait(wait);
  guint32 time = GDK_CURRENT_TIME;
#ifdef GDK_WINDOWING_X11
  // A window manager that keeps windows from taking the focus while the
  // user types elsewhere grants it to a request dated after their last key.
  GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(wait->window));
  if (window != nullptr && GDK_IS_X11_WINDOW(window)) {
    time = gdk_x11_get_server_time(window);
  }
#endif
  gtk_window_present_with_time(wait->window, time);
  return G_SOURCE_REMOVE;
}

// GTK drops an urgency hint set before the window maps.
gboolean OnMap(GtkWidget*, GdkEvent*, gpointer wait_pointer) {
  PauseWait* wait = static_cast<PauseWait*>(wait_pointer);
  if (wait->timer != 0) gtk_window_set_urgency_hint(wait->window, TRUE);
  return FALSE;
}

// Given the keyboard another way (a click on it, or the window manager when
// the box before closed): nothing left to wait for.
gboolean OnFocusIn(GtkWidget*, GdkEvent*, gpointer wait) {
  StopWaiting(static_cast<PauseWait*>(wait));
  return FALSE;
}

void OnDestroy(GtkWidget*, gpointer wait) {
  StopWaiting(static_cast<PauseWait*>(wait));
}

}  // namespace

void PresentAtTypingPause(GtkWindow* window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  const std::optional<long long> idle = IdleMilliseconds(display);
  if (!idle || CloseKeyGuard::AtRest(*idle)) {
    gtk_window_present(window);
    return;
  }
#ifdef GDK_WINDOWING_WAYLAND
  if (GDK_IS_WAYLAND_DISPLAY(display)) {
    WaitForPause();
    gtk_window_present(window);
    return;
  }
#endif
  PauseWait* wait = new PauseWait{window};
  g_object_set_data_full(
      G_OBJECT(window), "dravone-typing-pause", wait,
      [](gpointer wait) { delete static_cast<PauseWait*>(wait); });
  gtk_window_set_focus_on_map(window, FALSE);
  gtk_window_set_keep_above(window, TRUE);
  wait->timer = g_timeout_add(kPollMilliseconds, PollForPause, wait);
  g_signal_connect(window, "map-event", G_CALLBACK(OnMap), wait);
  g_signal_connect(window, "focus-in-event", G_CALLBACK(OnFocusIn), wait);
  g_signal_connect(window, "destroy", G_CALLBACK(OnDestroy), wait);
  gtk_window_present(window);
}

}  // namespace platform::gtk
