#!/bin/bash
# Without a display but on a terminal, the program draws its boxes on the
# terminal and waits for Enter or Escape before it goes on. A text taller
# than the terminal scrolls inside the box, whose frame and button stay in
# sight.
# Usage: terminal_box_test.sh PROGRAM
# shellcheck source-path=SCRIPTDIR source=tmux_boxes.sh
. "$(dirname "$0")/tmux_boxes.sh" "$1"

mkdir "$scratch/boxes"
tall=$(printf 'palavra%d ' $(seq 300))
printf '0000-00-00 %s\r\n' $'Um \x1b[31mvermelho &x' Dois "$tall" \
  >"$scratch/boxes/dravone.txt"
start_boxes boxes 100 40

wait_for 20 shows_boxes boxes 1 || fail "no first box"
grep -q '^+- dravone -' <<<"$screen" || fail "no caption"
grep -qF '|  Um ^[[31mvermelho ' <<<"$screen" || fail "escape not in caret form"
grep -q $'\x1b\\[4mx' <<<"$screen" || fail "x not underlined"
# Enter and Escape close a box only once it has been in sight half a
# second.
sleep 0.6
shows_boxes boxes 2 && fail "went on without a key"
tmux send-keys -t boxes Enter

wait_for 10 shows_boxes boxes 2 || fail "no second box"
grep -qF '|  Dois ' <<<"$screen" || fail "no second alert"
sleep 0.6
tmux send-keys -t boxes Escape

# 300 words at 50 columns, 36 rows at a time in 40 rows: the box takes 39
# (no blank rows around a text that does not fit) and a row is left for
# the cursor.
bottom_shows() {
  capture boxes
  box=$(tail -n 39 <<<"$screen")
  grep -qE -- "-- $1/[0-9]+ -\+\$" <<<"$box"
}
wait_for 10 bottom_shows 1-36 || fail "no tall box"
# Past the box's first half second, so the keys below are no run of typing
# that would hold the last Enter back.
sleep 0.6
head -n1 <<<"$box" | grep -q '^+- dravone -' || fail "the top of the tall box left"
grep -q '^|  *\[ OK \]  *|$' <<<"$box" || fail "no OK under the tall text"
bottom=$(tail -n1 <<<"$box")
[[ $bottom =~ ^\+-+\ 1-36/([0-9]+)\ -\+$ ]] || fail "bottom edge: $bottom"
total=${BASH_REMATCH[1]}
[ "$total" -gt 60 ] || fail "only $total rows"
grep -qF 'palavra1 ' <<<"$box" || fail "the text does not start at the top"

# Each key redraws the box in place, the same number of rows.
scroll() {
  tmux send-keys -t boxes "$1"
  wait_for 5 bottom_shows "$2" || fail "after $1, not rows $2"
}
scroll PageDown 37-72
grep -qF 'palavra1 ' <<<"$box" && fail "page down left the first row"
scroll G "$((total - 35))-$total"
grep -qF 'Avisado em:' <<<"$box" || fail "the end of the text is not shown"
scroll k "$((total - 36))-$((total - 1))"
scroll Up "$((total - 37))-$((total - 2))"
scroll Home 1-36
# The terminal's whole history, not just the screen, holds one such box.
history=$(tmux capture-pane -p -S - -t boxes)
[ "$(grep -c "/$total -+\$" <<<"$history")" -eq 1 ] ||
  fail "the box was drawn again below itself"
sleep 0.6
tmux send-keys -t boxes Enter

wait_for 10 exited boxes || fail "the program did not end"
[ "$exit_code" = 0 ] || fail "exit code: $exit_code"
echo "PASS"
