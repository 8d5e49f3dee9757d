#!/bin/sh
# Reminders too long for a box: the box stays inside the screen with OK on
# it. The text wraps at half the screen's width, inside a word wider than
# that; what does not fit scrolls, from the keyboard too, while OK keeps
# Enter. Texts of 1.1 and 4 million characters, more than Wine takes as a
# window's name, are shown whole. Screenshots of the whole screen in
# $SCREENSHOT_DIR.
. "$(dirname "$0")/lib.sh"
shots=${SCREENSHOT_DIR:-.}
mkdir -p "$shots"

# words LENGTH [VERSE]: ordinary words, UTF-8, up to LENGTH bytes, cut
# after a word; those of VERSE (eleven words) when given.
words() {
  awk -v wanted="$1" -v verse="${2:-levar o carro à oficina antes das férias e marcar a revisão}" 'BEGIN {
    split(verse, w)
    verse = ""
    for (n = 0; n < 110; n++) verse = verse w[n % 11 + 1] " "
    for (; wanted > length(verse); wanted -= length(verse)) printf "%s", verse
    rest = substr(verse, 1, wanted)
    sub(/[^ ]*$/, "", rest)
    printf "%s", rest
  }'
}

# fits_on_screen: the box read last lies on the screen, OK inside it and
# under the text, and the text is no wider than half the screen.
fits_on_screen() {
  place screen  # "screen WIDTH HEIGHT"
  screen_width=$left screen_height=$top
  place frame
  frame_left=$left frame_top=$top frame_right=$right frame_bottom=$bottom
  [ "$frame_left" -ge 0 ] && [ "$frame_top" -ge 0 ] &&
    [ "$frame_right" -le "$screen_width" ] &&
    [ "$frame_bottom" -le "$screen_height" ] ||
    fail "the box $frame_left $frame_top $frame_right $frame_bottom leaves the screen"
  place view
  view_left=$left view_top=$top view_right=$right view_bottom=$bottom
  scroll_bar=$extra
  [ $((view_right - view_left - scroll_bar)) -le $((screen_width / 2)) ] ||
    fail "text $((view_right - view_left - scroll_bar)) wide on a screen $screen_width wide"
  place button
  [ "$left" -gt "$frame_left" ] && [ "$right" -lt "$frame_right" ] &&
    [ "$top" -gt "$view_bottom" ] && [ "$bottom" -lt "$frame_bottom" ] ||
    fail "OK at $left $top $right $bottom is not under the text in the box"
}

# click_ok: a click on the middle of OK.
click_ok() {
  place button
  xdotool mousemove --sync $(((left + right) / 2)) $(((top + bottom) / 2)) \
    click 1
}

# text_picture FILE: a picture of the text alone, without its scroll bar.
text_picture() {
  import -window root -crop \
    "$((view_right - view_left - scroll_bar))x$((view_bottom - view_top))+$view_left+$view_top" \
    "$1"
}

# same_picture A B: whether two pictures show the same pixels.
same_picture() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

# 3,000 characters: the whole box on the screen; a click on OK closes it.
printf '0000-00-00 %s\r\n' "$(words 3000)" >dravone.txt
start_dravone '2024-05-17 10:00:00' n
read_box dravone
import -window root "$shots/windows-3000-characters.png"
fits_on_screen
grep -qF "$(words 3000)" box_text.txt || fail "the text is not all there"
click_ok
box_gone dravone
expect_exit 0

# A word of 400 characters breaks inside, at half the screen's width.
word=$(awk 'BEGIN { while (n++ < 400) printf "x" }')
printf '0000-00-00 %s\r\n' "$word" >dravone.txt
start_dravone '2024-05-17 10:00:00' n
read_box dravone
import -window root "$shots/windows-400-character-word.png"
fits_on_screen
[ "$scroll_bar" -eq 0 ] || fail "a 400-character word scrolls"
click_ok
box_gone dravone
expect_exit 0

# A megabyte: the text scrolls, OK stays. Page Down and End move the text,
# Home brings back its start, the wheel moves it; Enter still closes the
# box.
words 1000000 >megabyte.txt
printf '0000-00-00 %s\r\n' "$(cat megabyte.txt)" >dravone.txt
start_dravone '2024-05-17 10:00:00' n
read_box dravone
import -window root "$shots/windows-megabyte.png"
fits_on_screen
grep -qxFf megabyte.txt box_text.txt || fail "the megabyte is not all there"
[ "$scroll_bar" -gt 0 ] || fail "a megabyte of text shows no scroll bar"
text_picture start.png
has_keyboard
xdotool key Next
sleep 0.5
text_picture next.png
! same_picture start.png next.png || fail "Page Down did not scroll the text"
xdotool key End
sleep 0.5
import -window root "$shots/windows-megabyte-end.png"
text_picture end.png
! same_picture next.png end.png || fail "End did not scroll the text"
xdotool key Home
sleep 0.5
text_picture home.png
same_picture start.png home.png || fail "Home did not bring back the start"
# The wheel, over the text.
xdotool mousemove --sync $(((view_left + view_right) / 2)) \
  $(((view_top + view_bottom) / 2)) click 5
sleep 0.5
text_picture wheel.png
! same_picture start.png wheel.png || fail "the wheel did not scroll the text"
visible_boxes dravone | grep -qx "$box_id" || fail "a key closed the box"
after_quiet_time
xdotool key Return
box_gone dravone
expect_exit 0

# Millions of characters, each one byte: shown whole through the text
# window, scrolled by Page Down and End, closed by Enter.
for length in 1100000 4000000; do
  words "$length" 'levar o carro a oficina e marcar a revisao das ferias' \
    >long.txt
  [ "$(wc -c <long.txt)" -gt $((length - 30)) ] || fail "the text is short"
  printf '0000-00-00 %s\r\n' "$(cat long.txt)" >dravone.txt
  start_dravone '2024-05-17 10:00:00' n
  box_wait=300 read_box dravone
  import -window root "$shots/windows-$length-characters.png"
  fits_on_screen
  grep -qxFf long.txt box_text.txt ||
    fail "the $length characters are not all there"
  [ "$scroll_bar" -gt 0 ] || fail "$length characters show no scroll bar"
  text_picture start.png
  xdotool windowfocus --sync "$box_id" key Next
  sleep 0.5
  text_picture next.png
  ! same_picture start.png next.png ||
    fail "Page Down did not scroll $length characters"
  xdotool key End
  sleep 0.5
  text_picture end.png
  ! same_picture next.png end.png || fail "End did not scroll $length characters"
  after_quiet_time
  xdotool key Return
  box_gone dravone
  expect_exit 0
done
