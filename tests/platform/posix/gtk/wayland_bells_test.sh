#!/bin/bash
# Beeps on Wayland. Weston offers no GTK shell, so GTK would drop the bell:
# the sound theme's bell plays through the session's sound server instead,
# audible, and never clipped, since the requests are paced and each ring
# cuts the last one off rather than piling a hundred of them up. Without a sound server the box still
# shows. Mutter offers the GTK shell: there the bell is the desktop's own,
# and the program plays nothing itself.
# Everything runs in a session of the test's own: D-Bus, the accessibility
# bus (the boxes are read and closed through it, as no key can be sent to a
# Wayland window from outside), a PulseAudio server with a null sink whose
# monitor is recorded, and the compositors, headless.
# Usage: wayland_bells_test.sh PROGRAM ATSPI_ALERT
set -euo pipefail
if [ -z "${DRAVONE_TEST_BUS:-}" ]; then
  DRAVONE_TEST_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
atspi_alert=$2
. "$(dirname "$0")/x_session.sh"
. "$(dirname "$0")/sound_session.sh"

use_private_home
unset DISPLAY
export GDK_BACKEND=wayland
start_accessibility_bus
cd "$scratch"
printf '0000-00-00 Campainha\r\n' >dravone.txt

start_sound_server

# Waits for the compositor's socket $1.
wait_for_socket() {
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$1" ] && return 0
    sleep 0.1
  done
  fail "no compositor at $1"
}

# Records the sink while the program shows its one alert, held on screen
# while the last bell plays out, then closed; sets peak and clipped.
record_one_alert() {
  start_recording recording.raw
  start_program n
  /usr/bin/python3 "$atspi_alert" dravone 30 1.5 >box ||
    fail "no box: $(cat stderr)"
  grep -qx 'role: alert' box || fail "$(cat box)"
  expect_exit 0
  stop_recording
}

weston --backend=headless-backend.so --use-pixman --socket=weston-0 \
  >weston.log 2>&1 &
wait_for_socket weston-0
export WAYLAND_DISPLAY=weston-0

# An alert's 400 requests, of a bell whose own peak is about 9,800 of 32,767.
record_one_alert
echo "weston: peak $peak of 32767, $clipped samples at full scale"
[ "$peak" -ge 2000 ] || fail "the bell is not heard: peak $peak"
[ "$clipped" -eq 0 ] || fail "the bells clip: $clipped samples at full scale"

# No sound server: silence, and the box all the same.
PULSE_SERVER=unix:$scratch/no-server start_program n
/usr/bin/python3 "$atspi_alert" dravone >box || fail "no box without sound"
expect_exit 0

# Mutter, with the GTK shell: it rings its own bell (made silent here, so
# that the recording holds only the program's sounds).
PULSE_SERVER=unix:$scratch/no-server mutter --headless --wayland --no-x11 \
  --virtual-monitor 1024x768 --wayland-display mutter-0 >mutter.log 2>&1 &
wait_for_socket mutter-0
export WAYLAND_DISPLAY=mutter-0 WAYLAND_DEBUG=client
record_one_alert
rings=$(grep -c 'gtk_shell1@[0-9]*\.system_bell(' stderr || true)
echo "mutter: $rings bell requests to the desktop, peak $peak played"
[ "$rings" -ge 1 ] || fail "no bell request to mutter"
[ "$peak" -eq 0 ] || fail "the program played the bell itself: peak $peak"
echo "PASS"
