#!/bin/bash
# The terminal box lays its text out by the columns the terminal gives each
# character: CJK and emoji take two, combining marks none, so the frame
# stays straight at any width. On a terminal of 20x5 the caption and the
# button stay in sight and the text shrinks to what fits.
# Usage: terminal_box_width_test.sh PROGRAM
# shellcheck source-path=SCRIPTDIR source=tmux_boxes.sh
. "$(dirname "$0")/tmux_boxes.sh" "$1"

# row_columns SESSION ROW: how many columns the terminal's row ROW (from 0)
# takes, read from its own grid: in copy mode (its emacs keys), the cursor
# at the end of a row stands after its last cell.
row_columns() {
  local down=()
  [ "$2" -gt 0 ] && down=(send-keys -t "$1" -N "$2" -X cursor-down \;)
  tmux set-option -g mode-keys emacs \; copy-mode -t "$1" \; \
    send-keys -t "$1" -X top-line \; "${down[@]}" \
    send-keys -t "$1" -X end-of-line \; \
    display-message -p -t "$1" '#{copy_cursor_x}' \; \
    send-keys -t "$1" -X cancel
}

wide_text='日本語のテキストを表示する。今日は女の子の誕生日です！ '\
'a日本語 한국어 ＡＢＣ 🎂 aniversário 🎉😀👍🏽 ☕⚽⭐ cafe'$'\xcc\x81'' fim'
for columns in 80 40; do
  session=wide$columns
  mkdir "$scratch/$session"
  printf '0000-00-00 %s\r\n' "$wide_text" >"$scratch/$session/dravone.txt"
  start_boxes "$session" "$columns" 30
  wait_for 20 shows_boxes "$session" 1 || fail "no box at $columns columns"
  grep -qF '😀' <<<"$screen" || fail "no emoji at $columns columns"
  # Every row of the frame, from the caption's to the bottom edge, is as
  # wide as the caption's on the terminal itself.
  first=$(grep -n -m1 '^+- dravone -' <<<"$screen" | cut -d: -f1)
  last=$(grep -n '^+-*+$' <<<"$screen" | head -n1 | cut -d: -f1)
  if [ -z "$first" ] || [ -z "$last" ]; then
    fail "no frame at $columns columns"
  fi
  width=$(row_columns "$session" $((first - 1)))
  for ((row = first; row < last; ++row)); do
    [ "$(row_columns "$session" "$row")" = "$width" ] ||
      fail "at $columns columns, row $((row + 1)) is not $width wide"
  done
  [ "$width" -le "$columns" ] || fail "$width columns on a terminal of $columns"
done

# 20x5: one row is kept for the cursor, so caption, one text row, button
# and bottom edge; the text scrolls between them.
mkdir "$scratch/small"
printf '0000-00-00 %s\r\n' 'Levar o carro à revisão' >"$scratch/small/dravone.txt"
start_boxes small 20 5
in_sight() {
  capture small
  sed -n 1p <<<"$screen" | grep -q '^+- dravone -*+$' &&
    sed -n 3p <<<"$screen" | grep -q '^|  *\[ OK \]  *|$' &&
    sed -n 4p <<<"$screen" | grep -qE "^\+-+ $1/[0-9]+ -\+$"
}
wait_for 20 in_sight 1-1 || fail "at 20x5, caption, button or edge out of sight"
tmux send-keys -t small Down
wait_for 5 in_sight 2-2 || fail "at 20x5, the text does not scroll"
# Down may have come in the box's first half second: Enter waits for the
# keyboard's rest.
sleep 1.1
tmux send-keys -t small Enter
wait_for 5 exited small || fail "the program did not end"
[ "$exit_code" = 0 ] || fail "exit code: $exit_code"
echo "PASS"
