/* Keys a user types as a box comes up, sent through XTest like a
 * keyboard's, for the end-to-end tests of the GTK box and of the Windows
 * box under Wine. Every moment it prints is on the X server's own clock, in
 * milliseconds, as the server dates the keys it hands to the box: a test
 * then judges what the box was sent, however late this program or the box
 * ran on a busy machine.
 *
 *   x_keys type CAPTION LEAD_MS AFTER_MS PERIOD_MS TYPED
 *     Types words, spaces and Returns into the window that has the
 *     keyboard, a key every PERIOD_MS. Prints "cue" once it has typed
 *     LEAD_MS (the test then starts the program), and goes on until AFTER_MS
 *     after a window named CAPTION maps, then to the end of the line.
 *     Writes what it typed to the file TYPED, each Return as a line end.
 *     Prints at the end:
 *       keys N        keys typed
 *       lead MS       how long it had typed when the box mapped, at least
 *       after MS      how long it typed after the box mapped, at least
 *       longest MS    the longest time between two keys, at most
 *       focused MS    when the box first had the keyboard, from its map; -1
 *                     when it never had it while the keys went
 *       urgent 0|1    whether the box asked for attention (its urgency
 *                     hint) as the last key went
 *
 *   x_keys hold CAPTION KEY HOLD_MS
 *     Presses KEY (an X key name) as soon as a window named CAPTION exists,
 *     before it has the keyboard, and releases it HOLD_MS later; the X
 *     server repeats it meanwhile into whichever window has the keyboard.
 *     Prints:
 *       unfocused 0|1  whether the box was still without the keyboard when
 *                      the key went down
 *       held MS        how long the key was down, at least
 *
 *   x_keys repeat DELAY_MS
 *     Sets the X server to repeat a held key DELAY_MS after it went down,
 *     then 25 times a second.
 *
 *   x_keys tap CAPTION KEY...
 *     Taps the keys, 30 ms apart, as soon as a window named CAPTION has
 *     mapped and has the keyboard. Prints:
 *       after MS       how long after the box mapped the last key went, at
 *                      most
 *
 * Gives up after a minute without the box. */
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>

static Display* display;
static Window probe;
static Atom probe_atom;
static const char* caption;
static Window box = None;

/* Windows come and go while they are looked at. */
static int ignore_errors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

static void fail(const char* message) {
  fprintf(stderr, "x_keys: %s\n", message);
  exit(1);
}

/* A toolkit's client leader (GDK's, named after the program) is no box:
 * it never maps. */
static int is_client_leader(Window window) {
  static Atom leader_atom;
  if (!leader_atom)
    leader_atom = XInternAtom(display, "WM_CLIENT_LEADER", False);
  Atom type;
  int format;
  unsigned long count, left;
  unsigned char* data = NULL;
  int leader = 0;
  if (XGetWindowProperty(display, window, leader_atom, 0, 1, False, XA_WINDOW,
                         &type, &format, &count, &left, &data) == Success &&
      data && count == 1) {
    leader = *(Window*)data == window;
  }
  if (data) XFree(data);
  return leader;
}

static int is_box(Window window) {
  char* name = NULL;
  const int matches =
      XFetchName(display, window, &name) && name && !strcmp(name, caption);
  if (name) XFree(name);
  return matches && !is_client_leader(window);
}

static void consider(Window window) {
  if (box != None) return;
  XSelectInput(display, window, PropertyChangeMask);
  if (is_box(window)) box = window;
}

static void handle(XEvent* event) {
  if (event->type == CreateNotify) {
    consider(event->xcreatewindow.window);
  } else if (event->type == PropertyNotify &&
             event->xproperty.window != probe) {
    consider(event->xproperty.window);
  }
}

/* The server's time now: a change to a property of our own comes back
 * dated. Handles the other events that came meanwhile. */
static unsigned long server_time(void) {
  XChangeProperty(display, probe, probe_atom, XA_STRING, 8, PropModeAppend,
                  NULL, 0);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == PropertyNotify && event.xproperty.window == probe)
      return event.xproperty.time;
    handle(&event);
  }
}

/* Milliseconds from `from` to `to`, on the server's clock of 32 bits. */
static long since(unsigned long from, unsigned long to) {
  return (long)(int)(unsigned)(to - from);
}

static long long monotonic_ms(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

/* Waits `ms`, handling the events that come meanwhile. */
static void wait_events(long ms) {
  const long long end = monotonic_ms() + ms;
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      handle(&event);
    }
    const long long left = end - monotonic_ms();
    if (left <= 0) return;
    const int fd = ConnectionNumber(display);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    struct timeval timeout = {left / 1000, (left % 1000) * 1000};
    select(fd + 1, &readable, NULL, NULL, &timeout);
  }
}

static int box_mapped(void) {
  XWindowAttributes attributes;
  return box != None && XGetWindowAttributes(display, box, &attributes) &&
         attributes.map_state != IsUnmapped;
}

/* Whether the window with the keyboard is the box or inside it. */
static int box_focused(void) {
  Window focus;
  int revert;
  XGetInputFocus(display, &focus, &revert);
  while (box != None && focus != None && focus != PointerRoot) {
    if (focus == box) return 1;
    Window root, parent, *children = NULL;
    unsigned count = 0;
    if (!XQueryTree(display, focus, &root, &parent, &children, &count))
      return 0;
    if (children) XFree(children);
    if (parent == root) return 0;
    focus = parent;
  }
  return 0;
}

static int box_urgent(void) {
  XWMHints* hints = box != None ? XGetWMHints(display, box) : NULL;
  const int urgent = hints && (hints->flags & XUrgencyHint);
  if (hints) XFree(hints);
  return urgent;
}

static void tap(KeySym key) {
  const KeyCode code = XKeysymToKeycode(display, key);
  XTestFakeKeyEvent(display, code, True, 0);
  XTestFakeKeyEvent(display, code, False, 0);
}

static int type(long lead_ms, long after_ms, long period_ms, const char* out) {
  static const char text[] = "ola sim\ndia bom\n";
  FILE* typed = fopen(out, "w");
  if (!typed) fail("cannot write the typed text");
  const unsigned long start = server_time();
  unsigned long first = start, mapped = 0, unmapped_at = start, last = start;
  long longest = 0, focused = -1, keys = 0;
  int cued = 0, urgent = 0;
  for (size_t i = 0;; i = (i + 1) % (sizeof text - 1)) {
    const char c = text[i];
    const long long sent = monotonic_ms();
    const unsigned long before_key = server_time();
    tap(c == ' ' ? XK_space : c == '\n' ? XK_Return : (KeySym)c);
    const unsigned long key_at = server_time();
    fputc(c, typed);
    if (!keys) first = key_at;
    if (keys++ && since(last, key_at) > longest) longest = since(last, key_at);
    /* The next key is timed from the moment this one was sent, at the
     * latest. */
    last = before_key;
    if (!cued && since(start, key_at) >= lead_ms) {
      puts("cue");
      fflush(stdout);
      cued = 1;
    }
    if (!mapped) {
      if (box_mapped())
        mapped = key_at;
      else
        unmapped_at = key_at;
    }
    if (mapped && focused < 0 && box_focused()) focused = since(mapped, key_at);
    if (mapped && since(mapped, key_at) >= after_ms && c == '\n') {
      urgent = box_urgent();
      break;
    }
    if (since(start, key_at) > 60000) fail("the box never came up");
    wait_events(period_ms - (monotonic_ms() - sent));
  }
  fclose(typed);
  /* The box mapped between the last key that found it unmapped and the
   * first that found it mapped. */
  printf("keys %ld\nlead %ld\nafter %ld\nlongest %ld\nfocused %ld\nurgent %d\n",
         keys, since(first, unmapped_at), since(mapped, last), longest, focused,
         urgent);
  return 0;
}

static int hold(KeySym key, long hold_ms) {
  const unsigned long start = server_time();
  while (box == None) {
    wait_events(5);
    if (since(start, server_time()) > 60000) fail("the box never came up");
  }
  const KeyCode code = XKeysymToKeycode(display, key);
  XTestFakeKeyEvent(display, code, True, 0);
  const unsigned long pressed = server_time();
  const int unfocused = !box_focused();
  while (since(pressed, server_time()) < hold_ms) wait_events(10);
  const unsigned long before_release = server_time();
  XTestFakeKeyEvent(display, code, False, 0);
  server_time();
  printf("unfocused %d\nheld %ld\n", unfocused, since(pressed, before_release));
  return 0;
}

static int tap_keys(char** keys, int count) {
  const unsigned long start = server_time();
  unsigned long unmapped_at = start;
  for (;;) {
    const unsigned long now = server_time();
    if (box_mapped() && box_focused()) break;
    if (!box_mapped()) unmapped_at = now;
    if (since(start, now) > 60000) fail("the box never came up");
    wait_events(2);
  }
  unsigned long last = unmapped_at;
  for (int i = 0; i < count; ++i) {
    if (i) wait_events(30);
    const KeySym key = XStringToKeysym(keys[i]);
    if (key == NoSymbol) fail("no such key");
    tap(key);
    last = server_time();
  }
  printf("after %ld\n", since(unmapped_at, last));
  return 0;
}

int main(int argc, char** argv) {
  const int typing = argc == 7 && !strcmp(argv[1], "type");
  const int holding = argc == 5 && !strcmp(argv[1], "hold");
  const int tapping = argc >= 4 && !strcmp(argv[1], "tap");
  const int repeating = argc == 3 && !strcmp(argv[1], "repeat");
  if (!typing && !holding && !tapping && !repeating) {
    fputs(
        "usage: x_keys type CAPTION LEAD_MS AFTER_MS PERIOD_MS TYPED\n"
        "       x_keys hold CAPTION KEY HOLD_MS\n"
        "       x_keys repeat DELAY_MS\n"
        "       x_keys tap CAPTION KEY...\n",
        stderr);
    return 2;
  }
  caption = argv[2];
  display = XOpenDisplay(NULL);
  if (!display) fail("no display");
  if (repeating) {
    if (!XkbSetAutoRepeatRate(display, XkbUseCoreKbd, atoi(argv[2]), 40))
      fail("cannot set the repeat");
    XCloseDisplay(display);
    return 0;
  }
  XSetErrorHandler(ignore_errors);
  const Window root = DefaultRootWindow(display);
  probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, probe, PropertyChangeMask);
  probe_atom = XInternAtom(display, "X_KEYS_CLOCK", False);
  XSelectInput(display, root, SubstructureNotifyMask);
  Window parent, *children = NULL;
  unsigned count = 0;
  if (XQueryTree(display, root, &parent, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) consider(children[i]);
    if (children) XFree(children);
  }
  int status;
  if (typing) {
    status = type(atol(argv[3]), atol(argv[4]), atol(argv[5]), argv[6]);
  } else if (tapping) {
    status = tap_keys(argv + 3, argc - 3);
  } else {
    const KeySym key = XStringToKeysym(argv[3]);
    if (key == NoSymbol) fail("no such key");
    status = hold(key, atol(argv[4]));
  }
  fflush(stdout);
  XCloseDisplay(display);
  return status;
}
