#!/bin/bash
# The program's boxes as GTK dialogs on an X display: each is found by its
# title, closes by Return, Escape, a click on OK and the window manager's
# close, and the program goes on after each.
# Usage: gtk_boxes_test.sh PROGRAM WM_DELETE_TOOL SCREENSHOT
set -euo pipefail
program=$1
wm_delete=$2
screenshot=$3
. "$(dirname "$0")/x_session.sh"

# The program title of an executable named "dravone". Window names are
# matched without regard to case; the title itself is checked exactly.
title=dravone

start_xvfb
cd "$scratch"
long=$(printf 'word%.0s ' $(seq 80))
printf '0000-00-00 %s\r\n' "Lembrete <b>sem negrito</b> e &x sublinhado" \
  Segundo Terceiro "Quarto $long" >dravone.txt

# First start: no record yet, so the four alerts alone.
start_program
id=$(wait_for_window "$title")
[ "$(xprop -id "$id" _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ] ||
  fail "title: $(xprop -id "$id" _NET_WM_NAME)"
# The class desktops match with the menu entry, dravone.desktop.
[ "$(xprop -id "$id" WM_CLASS)" = 'WM_CLASS(STRING) = "dravone", "Dravone"' ] ||
  fail "class: $(xprop -id "$id" WM_CLASS)"
import -window "$id" "$screenshot"
close_with Return "$id"

id=$(wait_for_window "$title")
close_with Escape "$id"

id=$(wait_for_window "$title")
click_ok "$id"
wait_until_gone "$id"

# The long reminder wraps at about half the 1280-pixel screen, and the box
# is centred.
id=$(wait_for_window "$title")
eval "$(xdotool getwindowgeometry --shell "$id")"
[ "$WIDTH" -gt 500 ] && [ "$WIDTH" -le 700 ] || fail "long box width $WIDTH"
[ $((X * 2 + WIDTH - 1280)) -ge -2 ] && [ $((X * 2 + WIDTH - 1280)) -le 2 ] ||
  fail "box at x=$X is not centred"
"$wm_delete" "$id"
wait_until_gone "$id"
expect_exit 0
[ ! -s stdout ] || fail "boxes went to standard output: $(cat stdout)"

# Second start: the last-run report, then the one alert left.
printf '0000-00-00 Um\r\n' >dravone.txt
start_program
for _ in report alert; do
  id=$(wait_for_window "$title")
  close_with Return "$id"
done
expect_exit 0

# A broken record: the I/O error report, then exit code 1.
printf '12abc\r\n' >dravone.tim
start_program
id=$(wait_for_window 'Application Error')
close_with Escape "$id"
expect_exit 1
echo "PASS"
