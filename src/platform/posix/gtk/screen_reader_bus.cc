/*
 * Waits for the AT-SPI registry to list this process. It finds the accessibility bus, asks the
 * registry for its desktop's children, and asks the bus daemon which process owns each child's bus
 * name, stopping when one is this process. WaitUntilScreenReadersKnowUs repeats that check until
 * it succeeds or a second has passed, draining the default main context and sleeping 2 ms between
 * tries.
 */
#include "platform/posix/gtk/screen_reader_bus.h"

#include <gio/gio.h>
#include <unistd.h>

namespace platform::gtk {

namespace {

// The deadline is checked only between tries, and each bus call may take up to
// kCallTimeoutMilliseconds, so a wait can run past this.
constexpr gint64 kLongestWaitMicroseconds = 1000 * 1000;
constexpr int kCallTimeoutMilliseconds = 500;

// The accessibility bus GTK joined, as it finds it; nullptr when there is
// none to ask without starting one (no session bus named).
GDBusConnection* AccessibilityBus() {
  if (g_getenv("NO_AT_BRIDGE") != nullptr) return nullptr;
  // An address from AT_SPI_BUS_ADDRESS is used as given. Otherwise the session's org.a11y.Bus is
  // asked, but only when DBUS_SESSION_BUS_ADDRESS names a session bus.
  gchar* address = g_strdup(g_getenv("AT_SPI_BUS_ADDRESS"));
  if (address == nullptr && g_getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) {
    GDBusConnection* session =
        g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (session == nullptr) return nullptr;
    // With NO_AUTO_START, a bus service that is not already running is not launched just to
    // answer.
    GVariant* reply = g_dbus_connection_call_sync(
        session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
        nullptr, G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
        kCallTimeoutMilliseconds, nullptr, nullptr);
    g_object_unref(session);
    if (reply == nullptr) return nullptr;
    g_variant_get(reply, "(s)", &address);
    g_variant_unref(reply);
  }
  if (address == nullptr) return nullptr;
  // This is a message-bus connection, so the daemon's own methods, such as
  // GetConnectionUnixProcessID, can be called on it.
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(
          G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  g_free(address);
  return bus;
}

bool IsThisProcess(GDBusConnection* bus, const char* name) {
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
      "org.freedesktop.DBus", "GetConnectionUnixProcessID",
      g_variant_new("(s)", name), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
      kCallTimeoutMilliseconds, nullptr, nullptr);
  if (reply == nullptr) return false;
  guint32 pid = 0;
  g_variant_get(reply, "(u)", &pid);
  g_variant_unref(reply);
  return pid == static_cast<guint32>(getpid());
}

// Whether the registry's desktop holds an application of this process.
bool RegistryListsUs(GDBusConnection* bus) {
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
      "org.a11y.atspi.Accessible", "GetChildren", nullptr,
      G_VARIANT_TYPE("(a(so))"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
      kCallTimeoutMilliseconds, nullptr, nullptr);
  if (reply == nullptr) return false;
  GVariantIter* children = nullptr;
  g_variant_get(reply, "(a(so))", &children);
  const char* name = nullptr;
  const char* path = nullptr;
  bool listed = false;
  // Stops at the first child owned by this process; a failed lookup counts as another process.
  while (!listed && g_variant_iter_next(children, "(&s&o)", &name, &path)) {
    listed = IsThisProcess(bus, name);
  }
  g_variant_iter_free(children);
  g_variant_unref(reply);
  return listed;
}

}  // namespace

void WaitUntilScreenReadersKnowUs() {
  GDBusConnection* bus = AccessibilityBus();
  if (bus == nullptr) return;
  const gint64 deadline = g_get_monotonic_time() + kLongestWaitMicroseconds;
  while (!RegistryListsUs(bus) && g_get_monotonic_time() < deadline) {
    // GTK registers from the main loop.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    g_usleep(2000);
  }
  g_object_unref(bus);
}

}  // namespace platform::gtk
