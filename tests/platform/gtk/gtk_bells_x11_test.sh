#!/bin/bash
# On X11 a beep is the desktop's own bell: every request reaches the X
# server, 100 for the last-run report, 400 for an alert, all rung before
# the box shows.
# Usage: gtk_bells_x11_test.sh PROGRAM BELL_COUNTER
set -euo pipefail
program=$1
bell_counter=$2
. "$(dirname "$0")/x_session.sh"

start_xvfb
cd "$scratch"
"$bell_counter" >bells &
for _ in $(seq 100); do
  grep -q ready bells 2>/dev/null && break
  sleep 0.1
done
grep -q ready bells || fail "the bell counter did not start"

# The bells rung so far, once the count has settled.
bells() {
  local count last=-1
  for _ in $(seq 50); do
    count=$(grep -c '^bell$' bells || true)
    [ "$count" = "$last" ] && break
    last=$count
    sleep 0.2
  done
  echo "$count"
}

# Closes the next box; fails unless $1 bells in all were rung before it.
expect_box_after_bells() {
  local id count
  id=$(wait_for_window dravone)
  count=$(bells)
  [ "$count" -eq "$1" ] || fail "$count bells before the box, expected $1"
  press "$id" Return
  wait_until_gone "$id"
}

printf '0000-00-00 Um\r\n' >dravone.txt
start_program
expect_box_after_bells 400
expect_exit 0

# The report, then the alert.
start_program
expect_box_after_bells 500
expect_box_after_bells 900
expect_exit 0
echo "PASS: $(bells) bells"
