#!/bin/bash
# A user types in a window of mutter's (headless, Wayland), six keys a
# second with spaces and Returns, from 1.6 s before the box would come up
# until 5 s after. The box is still there when they stop, and one Return
# after a pause of a second closes it.
#   idle-known: mutter tells how long the user has been idle (its idle
#     monitor on the session bus); a Wayland compositor gives a new window
#     the keyboard whatever it asks, so the box comes up only at the pause,
#     and all the typing reaches the window typed in.
#   idle-unknown: the program has no session bus to ask; the box takes the
#     keyboard as it comes up, and the typing that goes to it does not close
#     it.
# Keys are sent through mutter's remote desktop interface (wayland_keys.py)
# and timed as mutter takes them. An attempt in which this machine could
# not type at that pace is made again; after three, the test is skipped.
# Usage: gtk_typing_wayland_test.sh PROGRAM idle-known|idle-unknown
set -euo pipefail
if [ -z "${DRAVONE_TEST_BUS:-}" ]; then
  DRAVONE_TEST_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
variant=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"

use_private_home
unset DISPLAY
# Neither the program nor the window typed in asks for the accessibility
# bus, which the session bus would start and leave running.
export GDK_BACKEND=wayland NO_AT_BRIDGE=1
cd "$scratch"
printf '0000-00-00 Lembrete\r\n' >dravone.txt

mutter --headless --wayland --no-x11 --virtual-monitor 1024x768 \
  --wayland-display mutter-0 >mutter.log 2>&1 &
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/mutter-0" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/mutter-0" ] || fail "mutter did not start"
export WAYLAND_DISPLAY=mutter-0

# value NAME: what wayland_keys.py printed for NAME.
value() { sed -n "s/^$1 //p" keys.txt; }

# The box's toplevel surface, in the program's Wayland log.
readonly toplevel='.get_toplevel('

typing_attempt() {
  rm -f typed.txt sink.txt dravone.tim
  : >keys.txt
  : >stderr
  /usr/bin/python3 "$here/text_sink.py" sink.txt >/dev/null 2>&1 &
  local sink=$!
  # The window typed in has the keyboard once a key reaches it.
  for _ in $(seq 100); do
    /usr/bin/python3 "$here/wayland_keys.py" key 0x78
    [ -s sink.txt ] && break
    sleep 0.1
  done
  [ -s sink.txt ] || fail "the window typed in never had the keyboard"
  cp sink.txt before.txt
  sleep 1.2
  /usr/bin/python3 "$here/wayland_keys.py" type 1.6 5 typed.txt stderr \
    "$toplevel" >keys.txt &
  local typist=$!
  until grep -qx cue keys.txt; do
    running "$typist" || fail "wayland_keys.py ended: $(cat keys.txt)"
    sleep 0.01
  done
  if [ "$variant" = idle-known ]; then
    WAYLAND_DEBUG=client start_program
  else
    WAYLAND_DEBUG=client DBUS_SESSION_BUS_ADDRESS= start_program
  fi
  wait "$typist" || fail "wayland_keys.py failed"
  echo "attempt $1: $(tr '\n' ' ' <keys.txt)"
  if [ "$(value longest)" -gt 700 ]; then
    echo "attempt $1: the typing lost its pace" >&2
    kill "$program_pid" "$sink" 2>/dev/null || true
    wait "$program_pid" "$sink" 2>/dev/null || true
    return 2
  fi
  running "$program_pid" || fail "the typing closed the box"
  sleep 0.3
  if [ "$variant" = idle-known ]; then
    [ "$(value after)" = -1 ] || fail "the box came up while the user typed"
    cat before.txt typed.txt >expected.txt
    cmp -s expected.txt sink.txt ||
      fail "the window typed in lost typing: $(diff expected.txt sink.txt | head -5)"
    for _ in $(seq 100); do
      grep -qF "$toplevel" stderr && break
      sleep 0.1
    done
    grep -qF "$toplevel" stderr || fail "the box never came up"
    sleep 0.6
  else
    [ "$(value after)" -ge 5000 ] || fail "the box came up late"
    [ "$(wc -c <sink.txt)" -lt $(($(wc -c <before.txt) + $(wc -c <typed.txt))) ] ||
      fail "the box did not take the keyboard"
    sleep 1.3
  fi
  # A Return that came in the box's first half second begins a run of
  # typing that a rest ends.
  for _ in $(seq 10); do
    /usr/bin/python3 "$here/wayland_keys.py" key 0xff0d
    for _ in $(seq 12); do
      running "$program_pid" || break 2
      sleep 0.1
    done
  done
  expect_exit 0
  kill "$sink" 2>/dev/null || true
  wait "$sink" 2>/dev/null || true
}

timed_attempts "this machine could not type six keys a second, 3 times" typing_attempt
echo "PASS"
