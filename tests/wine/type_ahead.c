/* Types a key at a box as it comes up, as a user typing in another window
 * would: from now, before the box exists, until some time after a window
 * named CAPTION maps. The box is given the focus the moment it maps, as a
 * window manager gives it. Keys go through XTest, like a keyboard's.
 *
 *   type_ahead CAPTION KEY type AFTER_MS   presses and releases KEY (an X
 *                                          key name: Return, space) every
 *                                          20 ms until AFTER_MS after the map
 *   type_ahead CAPTION KEY hold AFTER_MS   holds KEY down from now until
 *                                          AFTER_MS after the map
 *
 * Prints "ready" once it watches for the box. Then prints when the keys
 * went down, in milliseconds from the map: "start" when it began, "before"
 * the last press before the map, "first" and "last" after it, "presses"
 * how many after it; "down" and "up" when held. Returns a second after the
 * map; gives up after a minute without the box. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>

static long long now_ms(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

static int named(Display* display, Window window, const char* caption) {
  char* name = NULL;
  const int matches =
      XFetchName(display, window, &name) && name && !strcmp(name, caption);
  if (name) XFree(name);
  return matches;
}

/* Waits for X events up to `ms`; gives the moment a window named `caption`
 * mapped, or 0, and the window in `box` (when not NULL: else only drains
 * the events). */
static long long wait_for_map(Display* display, const char* caption, long ms,
                              Window* box) {
  const int fd = ConnectionNumber(display);
  long long mapped = 0;
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(fd, &readable);
  struct timeval timeout = {ms / 1000, (ms % 1000) * 1000};
  if (!XPending(display)) select(fd + 1, &readable, NULL, NULL, &timeout);
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
    if (box && event.type == MapNotify && !mapped &&
        named(display, event.xmap.window, caption)) {
      mapped = now_ms();
      *box = event.xmap.window;
    }
  }
  return mapped;
}

int main(int argc, char** argv) {
  if (argc != 5 || (strcmp(argv[3], "type") && strcmp(argv[3], "hold"))) {
    fputs("usage: type_ahead CAPTION KEY type|hold AFTER_MS\n", stderr);
    return 2;
  }
  const char* caption = argv[1];
  const KeySym key = XStringToKeysym(argv[2]);
  const int hold = !strcmp(argv[3], "hold");
  const long long after_ms = atoll(argv[4]);
  if (key == NoSymbol) {
    fprintf(stderr, "type_ahead: no key %s\n", argv[2]);
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fputs("type_ahead: no display\n", stderr);
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  const KeyCode code = XKeysymToKeycode(display, key);
  XSync(display, False);
  puts("ready");
  fflush(stdout);
  const long long start = now_ms();
  long long mapped = 0, last_before = start, first_after = 0, last_after = 0;
  int presses_after = 0;
  if (hold) {
    XTestFakeKeyEvent(display, code, True, 0);
    XFlush(display);
  }
  for (;;) {
    const long long pressed = now_ms();
    if (mapped && pressed >= mapped + after_ms) break;
    if (!mapped && pressed - start > 60000) {
      fputs("type_ahead: the box never came up\n", stderr);
      return 1;
    }
    if (!hold) {
      XTestFakeKeyEvent(display, code, True, 0);
      XTestFakeKeyEvent(display, code, False, 0);
      XFlush(display);
      if (!mapped) {
        last_before = pressed;
      } else {
        if (!presses_after++) first_after = pressed;
        last_after = pressed;
      }
    }
    /* Until the next press, 20 ms on, watching for the map. */
    for (long long now = pressed; now < pressed + 20; now = now_ms()) {
      Window box = None;
      const long long seen =
          wait_for_map(display, caption, (long)(pressed + 20 - now), &box);
      if (seen && !mapped) {
        mapped = seen;
        XSetInputFocus(display, box, RevertToParent, CurrentTime);
        XFlush(display);
      }
    }
  }
  if (hold) {
    XTestFakeKeyEvent(display, code, False, 0);
    XFlush(display);
    printf("down %lld\nup %lld\n", start - mapped, after_ms);
  } else {
    /* The press just before the map, the first and last after it. */
    printf("start %lld\nbefore %lld\nfirst %lld\nlast %lld\npresses %d\n",
           start - mapped, last_before - mapped, first_after - mapped,
           last_after - mapped, presses_after);
  }
  fflush(stdout);
  while (now_ms() < mapped + 1000) wait_for_map(display, caption, 100, NULL);
  XCloseDisplay(display);
  return 0;
}
