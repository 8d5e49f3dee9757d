# Sourced by the tests that drive the program's GTK boxes: a private Xvfb,
# a scratch folder, and ways to find and close a box. Everything started
# here is ended on exit.

scratch=$(mktemp -d)

# Ends this shell's own jobs that still run, and nothing else. A job's
# children go first, so faketime outlives the program and removes its
# shared memory and semaphore.
cleanup() {
  local pid
  for pid in $(jobs -pr); do
    kill $(pgrep -P "$pid") 2>/dev/null || true
    sleep 0.2
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# An X server on the first free display, for this test alone. Without
# -noreset it resets when its last client leaves, and a program that
# connects during the reset is turned away.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$scratch/display" >/dev/null 2>&1 &
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
  done
  [ -s "$scratch/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$scratch/display")"
  unset WAYLAND_DISPLAY
}

# Starts the program in the current folder with a frozen clock; sets
# program_pid (that of faketime, which ends with the program).
start_program() {
  LC_ALL=C faketime -f '2024-03-05 10:20:30' "$program" "$@" \
    </dev/null >stdout 2>stderr &
  program_pid=$!
}

# True while the process runs (an ended child waiting to be reaped does not).
running() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)
  [ -n "$state" ] && [ "$state" != Z ]
}

# Prints the id of the visible window titled $1 (in any case) once there is
# one.
wait_for_window() {
  local id
  for _ in $(seq 300); do
    id=$(timeout 5 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null |
      head -n1) || true
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    running "$program_pid" ||
      fail "the program ended, no '$1' box: $(cat stdout stderr)"
    sleep 0.1
  done
  fail "no window titled '$1'"
}

wait_until_gone() {
  for _ in $(seq 200); do
    xwininfo -id "$1" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  fail "window $1 is still there"
}

# Waits for the program to end and checks its exit code.
expect_exit() {
  for _ in $(seq 200); do
    running "$program_pid" || break
    sleep 0.1
  done
  running "$program_pid" && fail "the program is still running"
  local code=0
  wait "$program_pid" || code=$?
  [ "$code" -eq "$1" ] || fail "exit code $code, expected $1"
}

press() {
  timeout 5 xdotool windowfocus --sync "$1" || fail "cannot focus $1"
  xdotool key "$2"
}

click_ok() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1")"
  # The OK button sits in the bottom right corner.
  xdotool mousemove --sync $((X + WIDTH - 40)) $((Y + HEIGHT - 20)) click 1
}
