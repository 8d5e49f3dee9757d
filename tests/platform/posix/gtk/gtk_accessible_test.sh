#!/bin/bash
# What a screen reader finds of the GTK boxes on the accessibility bus
# (AT-SPI): each box, the error report too, is an alert, its whole text in
# one label, OK focused; OK's "click" action closes it and the run goes on.
# Runs in a D-Bus session of its own.
# Usage: gtk_accessible_test.sh PROGRAM ATSPI_ALERT
set -euo pipefail
if [ -z "${DRAVONE_TEST_BUS:-}" ]; then
  DRAVONE_TEST_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
atspi_alert=$2
. "$(dirname "$0")/x_session.sh"

use_private_home
start_xvfb
start_accessibility_bus
cd "$scratch"
printf '0000-00-00 %s\r\n' 'Bolo <b>de</b> chocolate && &velas' Segundo \
  >dravone.txt

alert() {
  printf '%s\n' 'role: alert' 'title: dravone' 'buttons: OK' 'focused: OK' \
    'texts: 1' ' *** Software Quarnel ***' ' Tem a seguinte mensagem:' '' \
    "$1" '' '       Avisado em: ' '03/05/24 10:20:30'
}

# Compares what the screen reader found of the next box with $1; the
# error report's code address is left out.
expect_box() {
  local found
  found=$(/usr/bin/python3 "$atspi_alert" dravone) ||
    fail "no box closed: $found"
  found=$(sed -E 's/ at [0-9A-F]+\./ at ADDRESS./' <<<"$found")
  [ "$found" = "$1" ] ||
    fail "$(printf 'found:\n%s\nexpected:\n%s' "$found" "$1")"
}

start_program
expect_box "$(alert 'Bolo <b>de</b> chocolate & velas')"
expect_box "$(alert Segundo)"
expect_exit 0

printf '12abc\r\n' >dravone.tim
start_program
expect_box "$(printf '%s\n' 'role: alert' 'title: Application Error' \
  'buttons: OK' 'focused: OK' 'texts: 1' \
  'Exception EInOutError in module dravone at ADDRESS.' \
  'Invalid numeric input.')"
expect_exit 1
echo "PASS"
