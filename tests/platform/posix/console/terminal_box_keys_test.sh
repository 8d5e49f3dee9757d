#!/bin/bash
# The terminal box takes keys as terminals send them: every sequence acts
# once, however fast the keys come or however many share a write, and a
# lone Escape still closes the box. Enter going down as the box comes up
# and held leaves it up. (The rest of the rule, in-process:
# close_key_guard_test.cc; typing through a box: terminal_box_typing_test.sh.)
# Usage: terminal_box_keys_test.sh PROGRAM
# shellcheck source-path=SCRIPTDIR source=tmux_boxes.sh
. "$(dirname "$0")/tmux_boxes.sh" "$1"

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
# Keys in the box's first half second would begin a run of typing that
# holds Escape back until the keyboard rests.
sleep 0.6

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

# held_attempt N: Enter goes down as the box is drawn (typed ahead: the
# program has not started) and is held: its repeats come from 0.55 s after
# the box is in sight, 40 ms apart, for 0.6 s, past the box's first half
# second. The box stays up; Enter after a pause of a second closes it.
# Returns 2 when this machine could not keep that timing.
held_attempt() {
  local session=held$1 first last sent gap longest=0 i
  mkdir "$scratch/$session"
  printf '0000-00-00 Lembrete\r\n' >"$scratch/$session/dravone.txt"
  start_boxes_on_cue "$session" 80 24
  tmux send-keys -t "$session" Enter
  cue "$session"
  wait_for_box "$session"
  sleep_until $((box_seen + 550000))
  for i in $(seq 15); do
    tmux send-keys -t "$session" Enter
    sent=$(now)
    first=${first:-$sent}
    [ -n "${last:-}" ] && gap=$((sent - last)) && [ "$gap" -gt "$longest" ] &&
      longest=$gap
    last=$sent
    sleep 0.04
  done
  # The repeats go on with the key typed ahead (the box dates it when it
  # draws itself, after box_after) only if they came within a second of it;
  # they fall past the half second if they came half a second after the box
  # was seen.
  if [ $((first - box_after)) -gt 900000 ] || [ "$longest" -gt 500000 ] ||
    [ $((first - box_seen)) -lt 500000 ]; then
    echo "attempt $1: the repeats came $(((first - box_after) / 1000)) ms" \
      "after the box, at most $((longest / 1000)) ms apart" >&2
    return 2
  fi
  shows_boxes "$session" 1 || fail "Enter held as the box came up closed it"
  exited "$session" && fail "the program went on after Enter held"
  sleep_until $((last + 1300000))
  tmux send-keys -t "$session" Enter
  wait_for 10 exited "$session" ||
    fail "Enter after a pause of a second did not close it"
  [ "$exit_code" = 0 ] || fail "exit code: $exit_code"
}
timed_attempts "this machine could not time a held Enter, 3 times" held_attempt
echo "PASS"
