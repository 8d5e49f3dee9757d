#!/bin/bash
# Keys typed as a GTK box comes up never close it: Return held down from
# before it came up, Return, space or Escape pressed just after it maps,
# Return typed ahead as the box before it closes. Return 1 s after it came
# up closes it, and a click on OK as well. Each box shows one reminder of
# six, so a box closed unseen leaves the program a box short at the end.
# Usage: gtk_close_keys_test.sh PROGRAM
set -euo pipefail
program=$1
. "$(dirname "$0")/x_session.sh"

start_xvfb
start_window_manager
cd "$scratch"
printf '0000-00-00 Lembrete %s\r\n' 1 2 3 4 5 6 >dravone.txt

# Box $1 is still on screen 1 s after it was found, and the program waits.
expect_still_up() {
  while [ "$(box_age)" -lt 1000 ]; do sleep 0.05; done
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' ||
    fail "$2: the box closed"
  running "$program_pid" || fail "$2: the program ended"
}

# Waits until the window manager gives box $1 the keyboard, as it does a
# new window. (Focus set from outside would keep it from focusing the next
# box.)
wait_for_focus() {
  for _ in $(seq 200); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.01
  done
  fail "box $1 never had the keyboard"
}

start_program
# Box 1. Return held down from before the box came up: X repeats it into
# the box once it has the keyboard, the first repeat after the box's first
# half second.
xdotool keydown Return
id=$(wait_for_window dravone)
while [ "$(box_age)" -lt 1200 ]; do sleep 0.05; done
xdotool keyup Return
expect_still_up "$id" 'Return held from before'
press "$id" Return
wait_until_gone "$id"

# Box 2.
id=$(wait_for_window dravone)
wait_for_focus "$id"
xdotool key Return
expect_still_up "$id" 'Return just after the box came up'

# Boxes 3 to 5. Return 1 s after a box came up closes it, and Return again
# comes 50 to 200 ms later, about when the next box maps.
for delay in 50 100 200; do
  xdotool key --delay "$delay" Return Return
  wait_until_gone "$id"
  id=$(wait_for_window dravone)
  expect_still_up "$id" "Return typed ahead $delay ms"
  wait_for_focus "$id"
done
press "$id" Return
wait_until_gone "$id"

# Box 6, the last.
id=$(wait_for_window dravone)
wait_for_focus "$id"
xdotool key space Escape
expect_still_up "$id" 'space and Escape just after the box came up'
click_ok "$id"
wait_until_gone "$id"
expect_exit 0
echo "PASS"
