#!/bin/bash
# Keys typed as a GTK box comes up never close it unseen:
# - Return going down as the box maps, before the window manager gives it
#   the keyboard, and held: X repeats it into the box, at X's usual pace
#   (a first repeat after 660 ms) and at a slow one (1200 ms, longer than
#   the second of rest that ends a run of typing);
# - Return, space and Escape in the box's first half second; a click on OK
#   closes it at once all the same;
# - Return held down from before the box, and Return typed ahead 50, 100
#   and 200 ms after the one that closed the box before.
# Each time, one Return after a pause of a second closes the box. The rule
# itself, timings and all, is tested in-process (close_key_guard_test.cc).
# Keys that must fall in a moment of the box's life are timed on the X
# server's clock (x_keys); an attempt this machine could not time is made
# again, and after three the test is skipped.
# Usage: gtk_close_keys_test.sh PROGRAM X_KEYS
set -euo pipefail
program=$1
x_keys=$2
. "$(dirname "$0")/x_session.sh"

# Without the screen saver extension, which tells the box how long the
# user has been idle: each box takes the keyboard as it maps, and the keys
# reach it. (Where the box knows, one that comes up while a key goes waits
# for a pause before it takes the keyboard: gtk_typing_test.sh.)
start_xvfb 1280x1024 -extension MIT-SCREEN-SAVER
start_window_manager
cd "$scratch"

# Starts the program afresh: no report of a run before, only the reminders.
start_afresh() {
  rm -f dravone.tim
  start_program
}

# value NAME: what x_keys printed for NAME.
value() { sed -n "s/^$1 //p" keys.txt; }

# When the test last sent a key, in nanoseconds.
last_key=0
keys_sent() { last_key=$(date +%s%N); }

# Box $1 is still on screen 1 s after it was found, and the program waits.
expect_still_up() {
  while [ "$(box_age)" -lt 1000 ]; do sleep 0.05; done
  still_up "$1" || fail "$2: the box closed"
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

# Waits until the keyboard has rested a second since the test's last key.
rest() {
  while [ $((($(date +%s%N) - last_key) / 1000000)) -lt 1200 ]; do
    sleep 0.05
  done
}

# Return on box $1 after a rest; the box closes.
return_after_rest() {
  rest
  wait_for_focus "$1"
  xdotool key Return
  keys_sent
  wait_until_gone "$1"
}

# Ends the program of an attempt that could not be timed.
abandon() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  echo "attempt: $*" >&2
}

# still_up ID: box ID is on screen and the program waits.
still_up() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' &&
    running "$program_pid"
}

# held_attempt REPEAT_DELAY HOLD_MS: Return goes down as the box maps and
# is held HOLD_MS.
held_attempt() {
  printf '0000-00-00 Lembrete\r\n' >dravone.txt
  "$x_keys" repeat "$1"
  "$x_keys" hold dravone Return "$2" >keys.txt &
  local typist=$!
  start_afresh
  local id
  id=$(wait_for_window dravone) || exit 1
  wait "$typist" || fail "x_keys failed"
  keys_sent
  "$x_keys" repeat 660
  if [ "$(value unfocused)" != 1 ]; then
    abandon "the window manager was first: the box saw the key go down"
    return 2
  fi
  still_up "$id" ||
    fail "Return held as the box mapped closed it (repeats after $1 ms)"
  return_after_rest "$id"
  expect_exit 0
}

# tap_attempt: Return, space and Escape as the box gets the keyboard.
tap_attempt() {
  printf '0000-00-00 Lembrete\r\n' >dravone.txt
  "$x_keys" tap dravone Return space Escape >keys.txt &
  local typist=$!
  start_afresh
  local id
  id=$(wait_for_window dravone) || exit 1
  wait "$typist" || fail "x_keys failed"
  keys_sent
  if [ "$(value after)" -ge 450 ]; then
    abandon "the keys came $(value after) ms after the box mapped"
    return 2
  fi
  expect_still_up "$id" 'Return, space and Escape just after the box came up'
  # Within the run of typing they began, a click acts at once.
  click_ok "$id"
  wait_until_gone "$id"
  expect_exit 0
}

# attempts WHAT COMMAND...: COMMAND until it could be timed, 3 times at most.
attempts() {
  local what=$1 status
  shift
  for _ in 1 2 3; do
    status=0
    "$@" || status=$?
    [ "$status" = 0 ] && return 0
    [ "$status" = 2 ] || exit "$status"
  done
  skip "this machine could not time $what, 3 times"
}

attempts 'Return held as the box maps' held_attempt 660 2000
attempts 'Return held as the box maps, slowly repeated' held_attempt 1200 2600
attempts 'keys as the box gets the keyboard' tap_attempt

# Four boxes. Return held down from before the first came up: X repeats it
# into the box once it has the keyboard.
printf '0000-00-00 Lembrete %s\r\n' 1 2 3 4 >dravone.txt
xdotool keydown Return
keys_sent
start_afresh
id=$(wait_for_window dravone)
while [ "$(box_age)" -lt 1200 ]; do sleep 0.05; done
xdotool keyup Return
keys_sent
expect_still_up "$id" 'Return held from before'
# Return after a rest closes a box, and Return again 50 to 200 ms later
# comes before the next box, or in its first moments.
for delay in 50 100 200; do
  rest
  wait_for_focus "$id"
  xdotool key --delay "$delay" Return Return
  keys_sent
  wait_until_gone "$id"
  id=$(wait_for_window dravone)
  expect_still_up "$id" "Return typed ahead $delay ms"
done
return_after_rest "$id"
expect_exit 0
echo "PASS"
