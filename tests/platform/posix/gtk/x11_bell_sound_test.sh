#!/bin/bash
# The X11 bell as a desktop with PulseAudio's bell module plays it (Debian's
# X11 sessions load that module): each bell that reaches the X server starts
# a sample stream of its own. An alert must be heard, never clip, be no
# louder than one bell, and leave the sound server running.
# Usage: x11_bell_sound_test.sh PROGRAM
set -euo pipefail
program=$1
. "$(dirname "$0")/x_session.sh"
. "$(dirname "$0")/sound_session.sh"

use_private_home
start_xvfb
start_sound_server
cd "$scratch"
pactl upload-sample /usr/share/sounds/freedesktop/stereo/bell.oga \
  bell-window-system
pactl load-module module-x11-bell "display=$DISPLAY" sink=dravone_sink \
  >/dev/null

# One bell alone, the loudness to keep to.
start_recording one.raw
pactl play-sample bell-window-system dravone_sink
sleep 1.5
stop_recording
one_bell=$peak
echo "one bell: peak $one_bell of 32767"
[ "$one_bell" -ge 2000 ] || fail "the bell sample is not heard: $one_bell"

# Closes the next box once the last bell has played out.
close_box_after_bells() {
  local id
  id=$(wait_for_window dravone)
  sleep 1.5
  close_with Return "$id"
}

pactl subscribe >events 2>/dev/null &
printf '0000-00-00 Campainha\r\n' >dravone.txt
start_recording alerts.raw
# The first start: an alert. The second: the last-run report, then the
# alert.
start_program
close_box_after_bells
expect_exit 0
start_program
close_box_after_bells
close_box_after_bells
expect_exit 0
stop_recording
streams=$(grep -c "'new' on sink-input" events || true)
echo "three boxes: peak $peak of 32767, $clipped samples at full scale," \
  "$streams bell streams"
sound_server_alive || fail "the sound server died: $(cat pulseaudio.log)"
[ "$peak" -ge 2000 ] || fail "the bell is not heard: peak $peak"
[ "$clipped" -eq 0 ] || fail "the bells clip: $clipped samples at full scale"
[ "$peak" -le $((one_bell + one_bell / 10)) ] ||
  fail "the bells pile up: peak $peak, one bell $one_bell"
echo PASS
