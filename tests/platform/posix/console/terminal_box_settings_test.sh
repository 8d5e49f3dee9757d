#!/bin/bash
# The terminal box and the terminal's own settings: Ctrl+S, which stops a
# terminal's output where flow control is on, leaves each box able to close
# on Enter; and the settings after the program are those before it, also
# when a signal ends it while a box is up.
# Usage: terminal_box_settings_test.sh PROGRAM
# shellcheck source-path=SCRIPTDIR source=tmux_boxes.sh
. "$(dirname "$0")/tmux_boxes.sh" "$1"

# Enter, again and again until the screen shows COUNT boxes: a box takes
# Enter only after its first half second, and keys in that half second
# hold it until the keyboard rests a second; that timing is not this
# test's business.
enter_until_boxes() {
  tmux send-keys -t "$1" Enter
  sleep 1.2
  shows_boxes "$1" "$2"
}
enter_until_exited() {
  tmux send-keys -t "$1" Enter
  sleep 1.2
  exited "$1"
}

same_settings() {
  [ -s "$scratch/$1/stty-before" ] || fail "$1: no settings before"
  if ! diff "$scratch/$1/stty-before" "$scratch/$1/stty-after" >&2; then
    fail "$1: the terminal's settings changed"
  fi
}

# A report and two alerts: three boxes, each sent Ctrl+S before Enter.
mkdir "$scratch/flow"
printf '2024 3 4 9 0 0 0\r\n' >"$scratch/flow/dravone.tim"
printf '0000-00-00 %s\r\n' Um Dois >"$scratch/flow/dravone.txt"
start_boxes flow 80 40
wait_for 20 shows_boxes flow 1 || fail "no first box"
# Else Ctrl+S would be an ordinary key, and the test would prove nothing.
grep -qw ixon "$scratch/flow/stty-before" || fail "flow control was off already"
for box in 1 2 3; do
  tmux send-keys -t flow C-s
  if [ "$box" -lt 3 ]; then
    wait_for 20 enter_until_boxes flow $((box + 1)) ||
      fail "Enter after Ctrl+S did not close box $box"
  else
    wait_for 20 enter_until_exited flow ||
      fail "Enter after Ctrl+S did not close the last box"
  fi
done
[ "$exit_code" = 0 ] || fail "exit code: $exit_code"
same_settings flow

# A signal that ends the program while its box is up.
for signal in TERM HUP INT; do
  session=signal-$signal
  mkdir "$scratch/$session"
  printf '0000-00-00 Lembrete\r\n' >"$scratch/$session/dravone.txt"
  start_boxes "$session" 80 24
  wait_for 20 shows_boxes "$session" 1 || fail "$session: no box"
  kill -s "$signal" "$(cat "$scratch/$session/pid")"
  wait_for 20 exited "$session" || fail "$session: the program did not end"
  [ "$exit_code" = $((128 + $(kill -l "$signal"))) ] ||
    fail "$session: exit code $exit_code"
  same_settings "$session"
done
echo "PASS"
