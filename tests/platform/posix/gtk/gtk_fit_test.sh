#!/bin/bash
# On a 1024x768 desktop with a window manager, every GTK box stays on the
# screen whatever its text: 3,000 characters, a word of 400 letters, a
# megabyte. The text scrolls, OK stays in sight and closes the box with a
# click. Screenshots of each box go to SCREENSHOTS.
# Usage: gtk_fit_test.sh PROGRAM SCREENSHOTS
set -euo pipefail
program=$1
shots=$2
. "$(dirname "$0")/x_session.sh"

title=dravone
mkdir -p "$shots"
start_xvfb 1024x768
start_window_manager
cd "$scratch"

# $1 characters of ordinary words.
words() {
  yes 'lembrete de amanha: comprar pao, leite e fruta' | tr '\n' ' ' |
    head -c "$1"
}
letters=$(printf 'abcdefghij%.0s' $(seq 40))
{
  printf '0000-00-00 %s\r\n' "$(words 3000)"
  printf '0000-00-00 %s\r\n' $'cor \x1b[31m'"$letters"' fim'
  printf '0000-00-00 %s\r\n' "$(words 1000000)"
} >dravone.txt

# Fails unless the whole window, frame included, lies on the screen.
on_screen() {
  frame_geometry "$1"
  [ "$FRAME_X" -ge 0 ] && [ "$FRAME_Y" -ge 0 ] &&
    [ $((FRAME_X + FRAME_WIDTH)) -le 1024 ] &&
    [ $((FRAME_Y + FRAME_HEIGHT)) -le 768 ] ||
    fail "$2: ${FRAME_WIDTH}x$FRAME_HEIGHT at $FRAME_X,$FRAME_Y"
}

# The pixels of the box's window that differ between two pictures.
differing_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

start_program n

# 3,000 characters: 878 pixels of text on a 768-pixel screen.
id=$(wait_for_window "$title")
on_screen "$id" "3,000 characters"
import -window root "$shots/gtk-3000-characters.png"
click_ok "$id"
wait_until_gone "$id"

# A 400-letter word is broken inside; the box keeps to about half the
# screen's width.
id=$(wait_for_window "$title")
on_screen "$id" "400-letter word"
[ "$FRAME_WIDTH" -le 620 ] || fail "the long word widened the box: $FRAME_WIDTH"
[ "$FRAME_HEIGHT" -le 400 ] || fail "eight lines of text in a box $FRAME_HEIGHT high"
import -window root "$shots/gtk-400-letter-word.png"
close_with Return "$id"
closed=$(date +%s%N)

# A megabyte: the box fits, End scrolls the text to its end.
id=$(wait_for_window "$title")
shown=$(date +%s%N)
on_screen "$id" "1 MB"
echo "1 MB reminder shown $(((shown - closed) / 1000000)) ms after the box" \
  "before it closed (400 beeps included)"
import -window "$id" top.png
press "$id" End
for _ in $(seq 50); do
  sleep 0.1
  import -window "$id" end.png
  [ "$(differing_pixels top.png end.png)" -gt 1000 ] && break
done
[ "$(differing_pixels top.png end.png)" -gt 1000 ] || fail "End did not scroll"
import -window root "$shots/gtk-1-megabyte-end.png"
close_with Escape "$id"
expect_exit 0
echo "PASS"
