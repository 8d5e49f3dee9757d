#!/bin/bash
# A user types on the terminal, six keys a second with spaces and Enters,
# from 1.6 s before the box is drawn until 5 s after: the box is still up
# when the typing stops, and one Enter after a pause of a second closes it.
# An attempt in which this machine could not type at that pace (a gap of
# 0.7 s between two keys, where the box rightly takes a pause of a second
# for the end of the typing) is made again, and after three the test is
# skipped.
# Usage: terminal_box_typing_test.sh PROGRAM
# shellcheck source-path=SCRIPTDIR source=tmux_boxes.sh
. "$(dirname "$0")/tmux_boxes.sh" "$1"

readonly period=166666 text='bom dia a todos|ate amanha|'

# typing_attempt N: returns 2 when the typing lost its pace.
typing_attempt() {
  local session=typing$1 started sent last longest=0 cued='' seen='' i=0 key
  mkdir "$scratch/$session"
  printf '0000-00-00 Lembrete\r\n' >"$scratch/$session/dravone.txt"
  start_boxes_on_cue "$session" 80 24
  started=$(now)
  last=$started
  while [ -z "$seen" ] || [ $((last - seen)) -lt 5000000 ]; do
    key=${text:i % ${#text}:1}
    case $key in
      ' ') tmux send-keys -t "$session" Space ;;
      '|') tmux send-keys -t "$session" Enter ;;
      *) tmux send-keys -t "$session" -l "$key" ;;
    esac
    sent=$(now)
    [ $((sent - last)) -gt "$longest" ] && longest=$((sent - last))
    last=$sent
    i=$((i + 1))
    if [ -z "$cued" ] && [ $((sent - started)) -ge 1600000 ]; then
      cue "$session"
      cued=$sent
    elif [ -n "$cued" ] && [ -z "$seen" ] && box_drawn "$session"; then
      seen=$sent
    fi
    [ $((sent - started)) -lt 60000000 ] || fail "no box in a minute"
    sleep_until $((started + i * period))
  done
  if [ "$longest" -gt 700000 ]; then
    echo "attempt $1: two keys came $((longest / 1000)) ms apart" >&2
    return 2
  fi
  echo "attempt $1: $i keys, $(((seen - started) / 1000)) ms of them before" \
    "the box was seen, at most $((longest / 1000)) ms apart"
  shows_boxes "$session" 1 || fail "the typing closed the box"
  exited "$session" && fail "the program went on during the typing"
  sleep_until $((last + 1300000))
  tmux send-keys -t "$session" Enter
  wait_for 10 exited "$session" ||
    fail "Enter after a pause of a second did not close the box"
  [ "$exit_code" = 0 ] || fail "exit code: $exit_code"
}

timed_attempts "this machine could not type six keys a second, 3 times" typing_attempt
echo "PASS"
