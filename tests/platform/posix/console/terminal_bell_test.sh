#!/bin/bash
# The bell on a terminal, as the terminal gets it: a box's runs of beeps
# reach it as one BEL, and the next box's bell is never lost, even when the
# box before it is closed at once.
# Usage: terminal_bell_test.sh PROGRAM
# shellcheck source-path=SCRIPTDIR source=tmux_boxes.sh
. "$(dirname "$0")/tmux_boxes.sh" "$1"

# bells_in SESSION: how many BEL bytes the program wrote to its terminal.
bells_in() {
  tr -cd '\a' <"$scratch/$1.out" | wc -c
}

# run_boxes SESSION: the program's boxes, each closed with Enter after a
# second in sight; the terminal's input is kept in SESSION.out.
run_boxes() {
  session=$1 seen=0
  start_boxes "$session" 80 24 1
  tmux pipe-pane -t "$session" -o "cat >>'$scratch/$session.out'"
  wait_for 30 closed_each_box || fail "$session: the program did not end"
  [ "$exit_code" = 0 ] || fail "$session: exit code $exit_code"
}

# closed_each_box: one step of run_boxes; true once the program has ended.
closed_each_box() {
  exited "$session" && return 0
  if shows_boxes "$session" $((seen + 1)); then
    seen=$((seen + 1))
    sleep 1
    tmux send-keys -t "$session" Enter
  fi
  return 1
}

mkdir "$scratch/first" "$scratch/second"
printf '0000-00-00 Hoje\r\n' | tee "$scratch/first/dravone.txt" \
  >"$scratch/second/dravone.txt"

# The first start: no report, one alert of 400 beep requests.
run_boxes first
[ "$(bells_in first)" = 1 ] || fail "one alert rang $(bells_in first) bells"

# The second: the report, then the alert, whose bell, put off since the
# report's rang less than a second before, comes while it shows.
cp "$scratch/first/dravone.tim" "$scratch/second/"
run_boxes second
[ "$(bells_in second)" = 2 ] || fail "report and alert rang $(bells_in second) bells"
echo "each box rang once"
