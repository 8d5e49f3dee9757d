#!/usr/bin/python3
"""Keys a user types, sent to mutter through its remote desktop interface
on the session bus (no Wayland client can send another one keys). Each
key is timed once mutter has taken it, on this machine's monotonic clock,
which mutter dates its key events with too.

  wayland_keys.py type LEAD AFTER TYPED LOG PATTERN
    Types words, spaces and Returns, six keys a second. Prints "cue" once
    it has typed LEAD seconds (the test then starts the program), and goes
    on until AFTER seconds after PATTERN first shows in the file LOG (the
    box came up), or until LEAD + AFTER + 1 seconds without it, then to the
    end of the line. Writes what it typed to TYPED. Prints at the end:
      keys N        keys typed
      longest MS    the longest time between two keys, at most
      after MS      how long it typed after PATTERN showed, at least (-1:
                    it never did)
  wayland_keys.py key KEYSYM
    Presses and releases one key (an X keysym number, 0xff0d for Return).
"""

import sys
import time

from gi.repository import Gio, GLib

RETURN = 0xFF0D
SHIFT = 0xFFE1
PERIOD = 1 / 6
TEXT = "ola sim\ndia bom\n"

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, args=None, reply=None):
    return bus.call_sync(
        "org.gnome.Mutter.RemoteDesktop", path,
        "org.gnome.Mutter.RemoteDesktop" + interface, method, args,
        GLib.VariantType(reply) if reply else None,
        Gio.DBusCallFlags.NONE, 5000, None)


def open_session():
    session = call("/org/gnome/Mutter/RemoteDesktop", "", "CreateSession",
                   None, "(o)").unpack()[0]
    call(session, ".Session", "Start")
    # A session's first key is lost: a Shift goes first.
    tap(session, SHIFT)
    time.sleep(0.2)
    return session


def tap(session, keysym):
    for down in (True, False):
        call(session, ".Session", "NotifyKeyboardKeysym",
             GLib.Variant("(ub)", (keysym, down)))


def shows(log, pattern):
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            return pattern in f.read()
    except FileNotFoundError:
        return False


def type_keys(lead, after, typed_path, log, pattern):
    session = open_session()
    start = time.monotonic()
    last = None
    longest = 0
    seen = None
    cued = False
    keys = 0
    with open(typed_path, "w", encoding="utf-8") as typed:
        while True:
            key = TEXT[keys % len(TEXT)]
            sent = time.monotonic()
            tap(session, RETURN if key == "\n" else ord(key))
            now = time.monotonic()
            typed.write(key)
            keys += 1
            # The key went between `sent` and `now`.
            if last is not None:
                longest = max(longest, now - last)
            last = sent
            if not cued and now - start >= lead:
                print("cue", flush=True)
                cued = True
            if cued and seen is None and shows(log, pattern):
                seen = now
            done = (now - seen >= after if seen is not None
                    else now - start >= lead + after + 1)
            if done and key == "\n":
                break
            time.sleep(max(0.0, start + keys * PERIOD - time.monotonic()))
    print("keys %d\nlongest %d\nafter %d" % (
        keys, longest * 1000, (last - seen) * 1000 if seen else -1))


def main():
    if len(sys.argv) == 7 and sys.argv[1] == "type":
        type_keys(float(sys.argv[2]), float(sys.argv[3]), sys.argv[4],
                  sys.argv[5], sys.argv[6])
    elif len(sys.argv) == 3 and sys.argv[1] == "key":
        tap(open_session(), int(sys.argv[2], 0))
        # Mutter drops the keys of a session that ends at once.
        time.sleep(0.2)
    else:
        sys.exit(__doc__)


main()
