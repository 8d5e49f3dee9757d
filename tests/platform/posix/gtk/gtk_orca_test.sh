#!/bin/bash
# What Orca speaks of the GTK boxes as they appear: the last-run report, a
# reminder (its text as text, "&" rule applied) and the error report, each
# with its role and title. Orca runs on an X display with a window manager,
# on an accessibility bus of the test's own; its speech is read from its
# debug log (no speech server is started). Everything runs in a D-Bus
# session of its own, with a home folder of its own, so Orca's settings are
# the test's.
# Usage: gtk_orca_test.sh PROGRAM ORCA_SPEECH
set -euo pipefail
if [ -z "${DRAVONE_TEST_BUS:-}" ]; then
  DRAVONE_TEST_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
orca_speech=$2
. "$(dirname "$0")/x_session.sh"

use_private_home
start_xvfb
start_window_manager
start_accessibility_bus
# Orca would start a speech server of its own; what it hands one is in its
# log all the same.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
echo DisableAutoSpawn >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
cd "$scratch"

# Python writes a log file in blocks, a terminal line by line: Orca's log
# goes to a terminal of its own (script), which copies it to orca.log as it
# comes. Orca speaks English here, whatever the machine's language.
LC_ALL=C.UTF-8 LANGUAGE= \
  script -qfec 'orca --debug-file=/dev/tty' orca.log </dev/null >/dev/null 2>&1 &

spoken() { /usr/bin/python3 "$orca_speech" orca.log; }

# Waits until Orca has spoken the line $1: a whole line of an utterance,
# blanks at its start aside.
wait_for_speech() {
  for _ in $(seq 300); do
    spoken | sed -E 's/^(>|  ) *//' | grep -qxF -- "$1" && return 0
    sleep 0.1
  done
  fail "$(printf 'Orca did not speak "%s"; it spoke:\n%s' "$1" "$(spoken)")"
}

# Waits until Orca has spoken each line given of box $1, then closes it.
box_spoken() {
  local id line
  id=$(wait_for_window "$1")
  shift
  for line in "$@"; do wait_for_speech "$line"; done
  close_with Return "$id"
}

wait_for_speech 'Screen reader on.'

printf '0000-00-00 %s\r\n' 'Bolo <b>de</b> chocolate && &velas' >dravone.txt
printf '2024 3 4 9 15 0 0\r\n' >dravone.tim
start_program
box_spoken dravone 'alert dravone.' \
  'Este programa foi antes executado em: 2024-3-4- às 9:15:0:0.'
box_spoken dravone 'alert dravone.' 'Bolo <b>de</b> chocolate & velas'
expect_exit 0

printf '12abc\r\n' >dravone.tim
start_program
box_spoken 'Application Error' 'alert Application Error.' \
  'Invalid numeric input.'
expect_exit 1
echo "What Orca spoke:"
spoken
echo "PASS"
