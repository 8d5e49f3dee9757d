# shellcheck shell=bash
# Shared by the terminal box tests: the real program drawing its boxes on
# a terminal of tmux, a server of the test's own, on a frozen clock. Each
# box list runs in a folder and a session of its own.
# Source it with the program under test as its argument.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
socket=dravone-test-$$-$RANDOM
# The server's socket in the scratch folder, removed with it.
export TMUX_TMPDIR=$scratch
frozen_clock=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../support" && pwd)/frozen-clock
. "$(dirname "$frozen_clock")/timed_attempts.sh"
# The terminal reads and measures characters as UTF-8, whatever the
# program's own locale.
tmux() { LC_ALL=C.UTF-8 command tmux -u -L "$socket" -f /dev/null "$@"; }

# Ends the test's own tmux server, and with it any program still waiting
# for a key.
cleanup() {
  tmux kill-server 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "${screen:-}" ] && printf '%s\n' "$screen" >&2
  exit 1
}

# One clock library for every run, so the program is started in place of
# the process that noted its id.
"$frozen_clock" --build "$scratch/frozen_clock.so"

# start_boxes SESSION COLUMNS ROWS [DELAY]: runs the program, after DELAY
# seconds, on a terminal of that size in $scratch/SESSION, whose
# dravone.txt the caller wrote. In SESSION: the program's process id in
# pid, the terminal's settings before and after it in stty-before and
# stty-after, then its exit code in exit-code.
start_boxes() {
  local session=$1 columns=$2 rows=$3 delay=${4:-0}
  tmux new-session -d -s "$session" -x "$columns" -y "$rows" -c "$scratch/$session" \
    "sleep $delay; stty -a >stty-before
     sh -c 'echo \$\$ >pid; exec env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C \
       FROZEN_CLOCK_LIB=\"$scratch/frozen_clock.so\" \
       \"$frozen_clock\" \"2024-03-05 10:20:30\" \"$program\"'
     status=\$?; stty -a >stty-after; echo \$status >exit-code; sleep 600"
}

# start_boxes_on_cue SESSION COLUMNS ROWS: runs the program as start_boxes
# does (its exit code in SESSION/exit-code), but only once cue SESSION is
# called; until then the terminal holds what is typed. What the program writes is kept in $scratch/SESSION.out,
# as the terminal reads it.
start_boxes_on_cue() {
  local session=$1 columns=$2 rows=$3
  tmux new-session -d -s "$session" -x "$columns" -y "$rows" -c "$scratch/$session" \
    "until [ -e go ]; do sleep 0.01; done
     env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C \
       FROZEN_CLOCK_LIB=\"$scratch/frozen_clock.so\" \
       \"$frozen_clock\" \"2024-03-05 10:20:30\" \"$program\"
     echo \$? >exit-code; sleep 600"
  : >"$scratch/$session.out"
  tmux pipe-pane -t "$session" -O "cat >>'$scratch/$session.out'"
}

cue() {
  : >"$scratch/$1/go"
}

# box_drawn SESSION: the program has drawn a box on the terminal (read from
# what it wrote, without asking tmux).
box_drawn() {
  local written=
  read -r -d '' written <"$scratch/$1.out" || true
  [[ $written == *'[ OK ]'* ]]
}

# now: a clock in microseconds.
now() { echo "${EPOCHREALTIME/./}"; }

# sleep_until MOMENT: sleeps until then (microseconds, as now gives).
sleep_until() {
  local left=$(($1 - $(now)))
  [ "$left" -le 0 ] ||
    sleep "$(printf '%d.%06d' $((left / 1000000)) $((left % 1000000)))"
}

# wait_for_box SESSION: waits until the program has drawn its box; sets
# box_after and box_seen, in microseconds, to a moment before it was drawn
# and the moment it was seen.
# shellcheck disable=SC2034 # read by the tests
wait_for_box() {
  local check deadline=$(($(now) + 20000000))
  box_after=$(now)
  until check=$(now) && box_drawn "$1"; do
    [ "$check" -lt "$deadline" ] || fail "no box"
    box_after=$check
    sleep 0.01
  done
  box_seen=$(now)
}

# skip REASON: the test could not be run here; ctest counts it skipped.
skip() {
  echo "SKIP: $*"
  exit 77
}

# capture SESSION: what its terminal shows, underlines as escapes.
capture() {
  screen=$(tmux capture-pane -p -e -t "$1")
}

# shows_boxes SESSION N: its terminal shows at least N boxes' buttons.
shows_boxes() {
  capture "$1"
  [ "$(grep -c '\[ OK \]' <<<"$screen")" -ge "$2" ]
}

# wait_for SECONDS COMMAND...: until COMMAND succeeds, checked every 20 ms.
wait_for() {
  local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  until "$@"; do
    [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}

# exited SESSION: the program is done; its exit code is in $exit_code.
exited() {
  # shellcheck disable=SC2034 # read by the tests
  [ -s "$scratch/$1/exit-code" ] && exit_code=$(cat "$scratch/$1/exit-code")
}
