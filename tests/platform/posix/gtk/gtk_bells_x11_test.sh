#!/bin/bash
# On X11 a beep is the desktop's own bell, paced by the program: each box
# gets its bell, before it shows, or, when the box before was closed at
# once, while it shows; and however many requests the runs make, the bells
# come more than a second apart on the X server's clock (they leave the
# program a second and a half apart): no overlapping sounds, no strobing
# visible bell.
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
    count=$(grep -c '^bell ' bells || true)
    [ "$count" = "$last" ] && break
    last=$count
    sleep 0.2
  done
  echo "$count"
}

# Closes the next box as soon as it takes a key, $1 seconds after it comes
# up at the earliest; fails unless a bell was rung for it by then.
rung=0
expect_box_with_a_bell() {
  local id count
  id=$(wait_for_window dravone)
  sleep "$1"
  count=$(bells)
  [ "$count" -gt "$rung" ] || fail "no bell for box $id"
  rung=$count
  close_with Return "$id"
}

printf '0000-00-00 Um\r\n' >dravone.txt
start_program
expect_box_with_a_bell 1.5
expect_exit 0

# The report, closed at once, then the alert.
start_program
expect_box_with_a_bell 0
expect_box_with_a_bell 2
expect_exit 0

# The most bells within any second of the server's clock.
densest=$(awk '$1 == "bell" { t[n++] = $2 }
  END {
    for (i = 0; i < n; i++) {
      k = 0
      for (j = i; j < n && t[j] - t[i] < 1000; j++) k++
      if (k > most) most = k
    }
    print most + 0
  }' bells)
echo "$(bells) bells for 900 requests, at most $densest in a second"
[ "$densest" -le 1 ] || fail "$densest bells in one second"
echo PASS
