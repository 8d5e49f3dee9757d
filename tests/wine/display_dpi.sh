#!/bin/sh
# At a display scale of 150 % (144 DPI) the box lays itself out for it: a
# larger font, margins and button than at 96 DPI, the text whole (no line
# hidden behind a scroll bar), the box on the screen. Screenshots of both
# in $SCREENSHOT_DIR.
. "$(dirname "$0")/lib.sh"
shots=${SCREENSHOT_DIR:-.}
mkdir -p "$shots"

# The scale the user sets in Windows' display settings; Wine reads it when a
# program starts. The session goes back to its default after the test.
set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d "$1" /f </dev/null >/dev/null 2>&1 || fail "cannot set the DPI to $1"
}
reset_dpi() {
  wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f \
    </dev/null >/dev/null 2>&1 || true
}
at_end=reset_dpi

printf '0000-00-00 &Levar o bolo de aniversário da Inês && do Zé\r\n' \
  >dravone.txt

# show_at DPI: the alert at that DPI; sets frame_width, frame_height,
# button_width and button_height.
show_at() {
  set_dpi "$1"
  start_dravone '2024-05-17 10:00:00' n
  read_box dravone
  import -window root "$shots/windows-dpi-$1.png"
  grep -qxF '&Levar o bolo de aniversário da Inês && do Zé' box_text.txt ||
    fail "at $1 DPI the box shows $(cat box_text.txt)"
  place screen
  screen_width=$left screen_height=$top
  place frame
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$screen_width" ] &&
    [ "$bottom" -le "$screen_height" ] || fail "at $1 DPI the box leaves the screen"
  frame_width=$((right - left)) frame_height=$((bottom - top))
  place view
  [ "$extra" -eq 0 ] || fail "at $1 DPI the text scrolls"
  place button
  button_width=$((right - left)) button_height=$((bottom - top))
  after_quiet_time
  has_keyboard
  xdotool key Return
  box_gone dravone
  expect_exit 0
}

# larger WHAT SIZE_AT_96 SIZE_AT_144: at least 1.4 times as large.
larger() {
  [ $((10 * $3)) -ge $((14 * $2)) ] ||
    fail "$1: $2 at 96 DPI, only $3 at 144 DPI"
}

show_at 96
set -- "$frame_width" "$frame_height" "$button_width" "$button_height"
show_at 144
larger "box width" "$1" "$frame_width"
larger "box height" "$2" "$frame_height"
larger "OK width" "$3" "$button_width"
larger "OK height" "$4" "$button_height"
