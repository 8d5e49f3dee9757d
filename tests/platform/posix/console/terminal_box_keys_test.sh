#!/bin/bash
# The terminal box takes keys as terminals send them: every sequence acts
# once, however fast the keys come or however many share a write, and a
# lone Escape still closes the box. Enter typed ahead, or pressed in the
# box's first half second, leaves it up.
# Usage: terminal_box_keys_test.sh PROGRAM
# shellcheck source-path=SCRIPTDIR source=tmux_boxes.sh
. "$(dirname "$0")/tmux_boxes.sh" "$1"

now() { echo "${EPOCHREALTIME/./}"; }

# bottom_shows SESSION ROWS: the bottom edge tells that text rows ROWS are
# shown (as "11-30"), and sets $bottom.
bottom_shows() {
  capture "$1"
  bottom=$(grep -E '^\+-+ [0-9]+-[0-9]+/[0-9]+ -\+$' <<<"$screen" || true)
  [[ $bottom == *" $2/"* ]]
}

# 300 words at 40 columns, in 20 rows of a terminal of 24.
mkdir "$scratch/keys"
printf '0000-00-00 %s\r\n' "$(printf 'palavra%d ' $(seq 300))" \
  >"$scratch/keys/dravone.txt"
start_boxes keys 80 24
wait_for 20 bottom_shows keys 1-20 || fail "no tall box"
total=${bottom##*/}
total=${total%% *}

# A held arrow: ten Down keys 15 ms apart, timed by the tmux server.
held=()
for i in $(seq 10); do
  held+=(send-keys -t keys Down \;)
  [ "$i" -lt 10 ] && held+=(run-shell -d 0.015 \;)
done
tmux "${held[@]}"
wait_for 5 bottom_shows keys 11-30 || fail "ten arrows did not move ten rows"
sleep 0.3
bottom_shows keys 11-30 || fail "ten arrows moved on to $bottom"

# Several sequences in one write, in the CSI and SS3 forms; each acts once.
steps=(
  "1b 5b 42 1b 4f 42" 13-32             # Down, Down
  "1b 5b 36 7e 1b 5b 41" 32-51          # Page Down, Up
  "1b 5b 35 7e" 12-31                   # Page Up
  "1b 4f 46" "$((total - 19))-$total"   # End
  "1b 5b 48" 1-20                       # Home
  "1b 5b 34 7e" "$((total - 19))-$total" # End
  "1b 5b 31 7e 1b 4f 42" 2-21           # Home, Down
)
for ((i = 0; i < ${#steps[@]}; i += 2)); do
  # shellcheck disable=SC2086 # one argument a byte
  tmux send-keys -t keys -H ${steps[i]}
  wait_for 5 bottom_shows keys "${steps[i + 1]}" ||
    fail "after ${steps[i]}: not rows ${steps[i + 1]}"
done

# A lone Escape closes the box.
tmux send-keys -t keys Escape
wait_for 5 exited keys || fail "Escape did not close the box"
[ "$exit_code" = 0 ] || fail "exit code: $exit_code"

# guard_attempt N: Enter typed ahead before the box comes up, and Enter
# 200 ms after it shows, leave it up; Enter a second after, closes it.
# Returns 2 when this machine was too slow to time the keys.
guard_attempt() {
  local session=guard$1
  mkdir "$scratch/$session"
  printf '0000-00-00 Lembrete\r\n' >"$scratch/$session/dravone.txt"
  # The program starts 0.3 s after its terminal; Enter is typed at 0.2 s.
  start_boxes "$session" 80 24 0.3
  sleep 0.2
  tmux send-keys -t "$session" Enter
  # Then the box comes up: the last moment it was not yet in sight is as
  # late as the program can have shown it.
  local before after deadline=$(($(now) + 20000000))
  before=$(now)
  shows_boxes "$session" 1 && return 2
  until after=$(now) && shows_boxes "$session" 1; do
    [ "$after" -lt "$deadline" ] || fail "no box"
    before=$after
    sleep 0.02
  done
  sleep 0.2
  tmux send-keys -t "$session" Enter
  # Both Enters must have come within the box's first half second.
  [ $(($(now) - before)) -lt 350000 ] || return 2
  sleep 0.5
  shows_boxes "$session" 1 || fail "Enter typed ahead closed the box"
  exited "$session" && fail "the program went on after Enter typed ahead"
  sleep 0.3
  tmux send-keys -t "$session" Enter
  wait_for 5 exited "$session" || fail "Enter a second later did not close it"
  [ "$exit_code" = 0 ] || fail "exit code: $exit_code"
}
for attempt in 1 2 3; do
  status=0
  guard_attempt "$attempt" || status=$?
  [ "$status" = 0 ] && break
  echo "attempt $attempt: this machine was too slow to time the keys" >&2
  [ "$attempt" = 3 ] && fail "too slow to press Enter within the first half second, 3 times"
done
echo "PASS"
