#!/bin/bash
# Without a display but on a terminal, the program draws its boxes on the
# terminal and waits for Enter or Escape before it goes on. A text taller
# than the terminal scrolls inside the box, whose frame and button stay in
# sight.
# Usage: terminal_box_test.sh PROGRAM
set -euo pipefail
program=$1
scratch=$(mktemp -d)
socket=dravone-test-$$
frozen_clock=$(cd "$(dirname "$0")/../../support" && pwd)/frozen-clock

# Ends the test's own tmux server, and with it the program, should it still
# wait for a key.
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "${screen:-}" ] && printf '%s\n' "$screen" >&2
  exit 1
}

# What the terminal shows, with its underlines as escapes.
capture() {
  screen=$(tmux -L "$socket" capture-pane -p -e -t boxes)
}

# Waits until the terminal shows $1 boxes' buttons.
wait_for_buttons() {
  for _ in $(seq 200); do
    capture
    [ "$(grep -c '\[ OK \]' <<<"$screen")" -ge "$1" ] && return 0
    sleep 0.1
  done
  fail "no box number $1"
}

cd "$scratch"
tall=$(printf 'palavra%d ' $(seq 300))
printf '0000-00-00 %s\r\n' $'Um \x1b[31mvermelho &x' Dois "$tall" >dravone.txt
tmux -L "$socket" -f /dev/null new-session -d -s boxes -x 100 -y 40 \
  "env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C \
   '$frozen_clock' '2024-03-05 10:20:30' '$program'; echo \$? >exit-code; sleep 600"

wait_for_buttons 1
grep -q '^+- dravone -' <<<"$screen" || fail "no caption"
grep -qF '|  Um ^[[31mvermelho ' <<<"$screen" || fail "escape not in caret form"
grep -q $'\x1b\\[4mx' <<<"$screen" || fail "x not underlined"
sleep 0.5
capture
[ "$(grep -c '\[ OK \]' <<<"$screen")" -eq 1 ] || fail "went on without a key"
tmux -L "$socket" send-keys -t boxes Enter

wait_for_buttons 2
grep -qF '|  Dois ' <<<"$screen" || fail "no second alert"
tmux -L "$socket" send-keys -t boxes Escape

# 300 words at 50 columns, 34 rows at a time in 40 rows: the box takes 39
# and a row is left for the cursor.
for _ in $(seq 100); do
  capture
  grep -q ' 1-34/[0-9]* -+$' <<<"$screen" && break
  sleep 0.1
done
box=$(tail -n 39 <<<"$screen")
head -n1 <<<"$box" | grep -q '^+- dravone -' || fail "the top of the tall box left"
grep -q '^|  *\[ OK \]  *|$' <<<"$box" || fail "no OK under the tall text"
bottom=$(tail -n1 <<<"$box")
[[ $bottom =~ ^\+-+\ 1-34/([0-9]+)\ -\+$ ]] || fail "bottom edge: $bottom"
total=${BASH_REMATCH[1]}
[ "$total" -gt 60 ] || fail "only $total rows"
grep -qF 'palavra1 ' <<<"$box" || fail "the text does not start at the top"

# Each key redraws the box in place, the same number of rows.
scroll() {
  tmux -L "$socket" send-keys -t boxes "$1"
  for _ in $(seq 50); do
    capture
    box=$(tail -n 39 <<<"$screen")
    grep -qE -- "-- $2/$total -\+\$" <<<"$box" && return 0
    sleep 0.1
  done
  fail "after $1, not rows $2"
}
scroll PageDown 35-68
grep -qF 'palavra1 ' <<<"$box" && fail "page down left the first row"
scroll G "$((total - 33))-$total"
grep -qF 'Avisado em:' <<<"$box" || fail "the end of the text is not shown"
scroll k "$((total - 34))-$((total - 1))"
scroll Up "$((total - 35))-$((total - 2))"
scroll Home 1-34
# The terminal's whole history, not just the screen, holds one such box.
history=$(tmux -L "$socket" capture-pane -p -S - -t boxes)
[ "$(grep -c "/$total -+\$" <<<"$history")" -eq 1 ] ||
  fail "the box was drawn again below itself"
tmux -L "$socket" send-keys -t boxes Enter

for _ in $(seq 100); do
  [ -s exit-code ] && break
  sleep 0.1
done
[ "$(cat exit-code 2>/dev/null)" = 0 ] || fail "exit code: $(cat exit-code)"
echo "PASS"
