// Writes one line to standard output for each bell rung on the X display,
// as the keyboard extension reports them to every client that asks: "bell"
// and the X server's time of it in milliseconds. Writes "ready" once it
// listens.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  int opcode = 0, event_base = 0, error_base = 0;
  int major = XkbMajorVersion, minor = XkbMinorVersion;
  Display* display = XkbOpenDisplay(nullptr, &event_base, &error_base, &major,
                                    &minor, nullptr);
  if (display == nullptr || !XkbQueryExtension(display, &opcode, &event_base,
                                               &error_base, &major, &minor)) {
    std::fprintf(stderr, "no display with the keyboard extension\n");
    return 1;
  }
  XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
  XSync(display, False);
  std::puts("ready");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    const auto* xkb = reinterpret_cast<XkbEvent*>(&event);
    if (event.type == event_base && xkb->any.xkb_type == XkbBellNotify) {
      std::printf("bell %lu\n", xkb->bell.time);
      std::fflush(stdout);
    }
  }
}
