#!/bin/bash
# The visible bell that deaf users choose: however many bells the alerts
# ask for, and however fast the user closes their boxes, the screen flashes
# at most 3 times in any second (WCAG 2.3.1), as measured from frames of the
# screen, under mutter (a flash of the whole screen, twice for one bell)
# and metacity (a flash of the focused window's title bar). A window of the
# user's stands at the top of the screen, clear of the boxes, and the light
# is measured on it. Each desktop first flashes for a strobe of bells from
# outside, to show that the measure sees one; where it does not, 3 times,
# the machine is too loaded to measure and the test is skipped.
# Usage: visual_bell_test.sh PROGRAM SCREEN_RECORDER PICTURES
set -euo pipefail
if [ -z "${DRAVONE_TEST_BUS:-}" ]; then
  DRAVONE_TEST_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
screen_recorder=$2
pictures=$3
. "$(dirname "$0")/x_session.sh"
flash_rate=$(cd "$(dirname "$0")" && pwd)/flash_rate.py

use_private_home
# The settings in a file of the test's own, read by the window managers.
export GSETTINGS_BACKEND=keyfile
gsettings set org.gnome.desktop.wm.preferences visual-bell true
start_xvfb 1024x768
mkdir -p "$pictures"
cd "$scratch"
alerts=6
for n in $(seq "$alerts"); do
  printf '0000-00-00 Lembrete %s\r\n' "$n"
done >dravone.txt

# Rings the X bell $1 times, $2 ms apart, as another program would.
ring_x_bell() {
  /usr/bin/python3 - "$@" <<'PY'
import ctypes, sys, time
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
for _ in range(int(sys.argv[1])):
    x11.XBell(display, 0)
    x11.XFlush(display)
    time.sleep(int(sys.argv[2]) / 1000)
PY
}

# Records the screen while the command runs; sets frames, fps,
# transitions, densest (most transitions in a second) and first (a flashed
# frame) for the rectangle given as X Y WIDTH HEIGHT.
record_flashes() {
  local region=$1 recorder
  shift
  "$screen_recorder" frames.pgm >recorder.out &
  recorder=$!
  for _ in $(seq 100); do
    grep -q ready recorder.out && break
    sleep 0.1
  done
  sleep 0.5
  "$@"
  sleep 1
  kill "$recorder"
  wait "$recorder" || true
  # shellcheck disable=SC2086
  read -r frames fps transitions densest first < <(/usr/bin/python3 \
    "$flash_rate" frames.pgm $region)
}

# Shows the alerts, each closed $1 seconds after it comes up, as soon as
# it takes a key.
show_alerts() {
  local id
  start_program n
  for _ in $(seq "$alerts"); do
    id=$(wait_for_window dravone)
    sleep "$1"
    close_with Return "$id"
  done
  expect_exit 0
}

# Measures window manager $1 (its command follows) with the visible bell
# of type $2, the light taken on the user's window, or on its title bar
# when $3 is "title", each box closed $4 seconds after it comes up.
measure() {
  local name=$1 type=$2 part=$3 hold=$4 wm user_window id region
  shift 4
  gsettings set org.gnome.desktop.wm.preferences visual-bell-type "$type"
  "$@" >"$name.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
      break
    sleep 0.1
  done
  xmessage -geometry 1024x160+0+0 "A window of the user's" &
  user_window=$!
  id=$(program_pid=$user_window wait_for_window xmessage)
  timeout 5 xdotool windowfocus --sync "$id"
  local X Y WIDTH HEIGHT FRAME_X FRAME_Y FRAME_WIDTH FRAME_HEIGHT
  frame_geometry "$id"
  window_geometry "$id"
  if [ "$part" = title ]; then
    region="$FRAME_X $FRAME_Y $FRAME_WIDTH $((Y - FRAME_Y))"
  else
    region="$X $Y $WIDTH $HEIGHT"
  fi

  # A flash lasts a frame or two: on a loaded machine the window manager
  # can paint, or the recorder catch, too few of them for the measure to
  # judge the alerts by; that is the machine, not the program.
  strobe_attempt() {
    record_flashes "$region" ring_x_bell 10 200
    echo "$name, a bell every 200 ms (attempt $1): $transitions transitions," \
      "at most $densest in a second ($frames frames, $fps a second)"
    [ "$densest" -gt 6 ]
  }
  timed_attempts "the recorder missed $name's visible bell, 3 times" \
    strobe_attempt

  record_flashes "$region" show_alerts "$hold"
  echo "$name, $alerts alerts: $transitions transitions, at most" \
    "$densest in a second ($frames frames, $fps a second)"
  [ "$transitions" -ge 2 ] || fail "$name: the alerts never flash"
  [ "$densest" -le 6 ] ||
    fail "$name: $densest transitions in one second, more than 3 flashes"
  convert "frames.pgm[$first]" "$pictures/visual-bell-$name.png"
  kill "$user_window" "$wm"
  wait "$user_window" "$wm" || true
}

measure mutter fullscreen-flash window 0 mutter --x11 --replace --sm-disable
# A box that comes up or goes changes the title bar too (it takes the
# focus): the boxes stay a second.
measure metacity frame-flash title 1 metacity --replace --sm-disable
echo PASS
