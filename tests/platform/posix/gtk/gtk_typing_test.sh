#!/bin/bash
# A user types in an xterm, six keys a second with spaces and Returns, from
# 1.6 s before a box maps until 5 s after. The box is still up when they
# stop, and one Return after a pause of a second closes it.
#   idle-known: the X server tells how long the user has been idle (its
#     screen saver extension): the box comes up above the xterm without the
#     keyboard, asking for attention, and takes the keyboard only at the
#     pause; all the typing reaches the xterm.
#   idle-unknown: Xvfb without that extension: the box takes the keyboard
#     as it maps, and the typing that goes to it does not close it.
# The keys are timed on the X server's clock, as the box dates them. An
# attempt in which this machine could not type at that pace (0.7 s between
# two keys, where the box rightly takes a second for a pause) is made
# again; after three, the test is skipped.
# Usage: gtk_typing_test.sh PROGRAM X_KEYS idle-known|idle-unknown SCREENSHOTS
set -euo pipefail
program=$1
x_keys=$2
variant=$3
screenshots=$4
. "$(dirname "$0")/x_session.sh"

case $variant in
  idle-known) start_xvfb 1024x768 ;;
  idle-unknown) start_xvfb 1024x768 -extension MIT-SCREEN-SAVER ;;
  *) fail "no variant $variant" ;;
esac
start_window_manager
cd "$scratch"
mkdir -p "$screenshots"
printf '0000-00-00 Lembrete\r\n' >dravone.txt

# value NAME: what x_keys printed for NAME.
value() { sed -n "s/^$1 //p" keys.txt; }

# typing_attempt N: returns 2 when the typing lost its pace.
typing_attempt() {
  local xterm_id box_id
  rm -f typed.txt xterm.txt
  : >keys.txt
  xterm -T typing -fa Monospace -fs 10 -e sh -c 'exec cat >xterm.txt' \
    >/dev/null 2>&1 &
  xterm_pid=$!
  xterm_id=$(timeout 20 xdotool search --sync --name '^typing$' | head -n1) ||
    fail "no xterm"
  for _ in $(seq 200); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$xterm_id" ] && break
    sleep 0.01
  done
  "$x_keys" type dravone 1600 5000 166 typed.txt >keys.txt &
  local typist=$!
  until grep -qx cue keys.txt; do
    running "$typist" || fail "x_keys ended: $(cat keys.txt)"
    sleep 0.01
  done
  rm -f dravone.tim
  start_program
  wait "$typist" || fail "x_keys failed"
  echo "attempt $1: $(tr '\n' ' ' <keys.txt)"
  if [ "$(value longest)" -gt 700 ] || [ "$(value lead)" -lt 1500 ] ||
    [ "$(value after)" -lt 5000 ]; then
    echo "attempt $1: the typing lost its pace" >&2
    kill "$program_pid" "$xterm_pid" 2>/dev/null || true
    wait "$program_pid" "$xterm_pid" 2>/dev/null || true
    return 2
  fi
  box_id=$(xdotool search --onlyvisible --name '^dravone$' | head -n1) || true
  if [ -z "$box_id" ] || ! running "$program_pid"; then
    fail "the typing closed the box"
  fi
  import -window root "$screenshots/gtk-typing-$variant-typed.png"

  if [ "$variant" = idle-known ]; then
    [ "$(value focused)" = -1 ] ||
      fail "the box took the keyboard $(value focused) ms after it mapped, while the user typed"
    [ "$(value urgent)" = 1 ] || fail "the box asked for no attention"
    for _ in $(seq 100); do
      [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box_id" ] && break
      sleep 0.05
    done
    [ "$(xdotool getwindowfocus)" = "$box_id" ] ||
      fail "the box did not take the keyboard once the typing paused"
    import -window root "$screenshots/gtk-typing-$variant-paused.png"
    cmp -s typed.txt xterm.txt ||
      fail "the xterm lost typing: $(diff typed.txt xterm.txt | head -5)"
  else
    [ "$(value focused)" -ge 0 ] || fail "the box never had the keyboard"
  fi
  # The last key went before x_keys ended.
  sleep 1.3
  xdotool key Return
  wait_until_gone "$box_id"
  expect_exit 0
  kill "$xterm_pid" 2>/dev/null || true
  wait "$xterm_pid" 2>/dev/null || true
}

timed_attempts "this machine could not type six keys a second, 3 times" typing_attempt
echo "PASS"
