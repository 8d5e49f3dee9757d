# Sourced by the tests that drive the program's GTK boxes: a private Xvfb,
# a scratch folder, and ways to find and close a box. Everything started
# here is ended on exit.

scratch=$(mktemp -d)
frozen_clock=$(cd "$(dirname "$0")/../../../support" && pwd)/frozen-clock
. "$(dirname "$frozen_clock")/timed_attempts.sh"

# Ends this shell's own jobs that still run, and nothing else; a job's
# children first.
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

# skip REASON: the test could not be run here; ctest counts it skipped.
skip() {
  echo "SKIP: $*"
  exit 77
}

# An X server on the first free display, for this test alone, with a screen
# of $1 pixels (1280x1024 if not given) and the rest of the arguments its
# own. Without -noreset it resets when its last client leaves, and a
# program that connects during the reset is turned away.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset \
    "${@:2}" 3>"$scratch/display" >/dev/null 2>&1 &
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
  done
  [ -s "$scratch/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$scratch/display")"
  unset WAYLAND_DISPLAY GDK_BACKEND
}

# A window manager (openbox), as a user's desktop has one: it frames and
# places the boxes and tells the work area. Its files go to the scratch
# folder.
start_window_manager() {
  XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache \
    openbox --sm-disable >/dev/null 2>&1 &
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
      return 0
    sleep 0.1
  done
  fail "openbox did not start"
}

# A home and a runtime folder of the test's own, where the session's
# services (accessibility bus, sound server, compositors) leave their
# sockets and caches.
# Some libraries (Mesa) find the home folder in the user database, not in
# HOME: the folders are named outright.
use_private_home() {
  export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
  export XDG_CACHE_HOME=$HOME/.cache XDG_CONFIG_HOME=$HOME/.config \
    XDG_DATA_HOME=$HOME/.local/share
  mkdir -p "$HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# The accessibility bus that screen readers read (AT-SPI), in the test's
# own D-Bus session; GTK programs join it by themselves.
start_accessibility_bus() {
  unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
      string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.1
  done
  /usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
}

# Starts the program in the current folder with a frozen clock; sets
# program_pid. The monotonic clock still runs: GTK's animations, such as a
# scroll, count on it.
start_program() {
  LC_ALL=C "$frozen_clock" '2024-03-05 10:20:30' \
    "$program" "$@" \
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
# one, and notes when it was found for press.
wait_for_window() {
  local id
  for _ in $(seq 300); do
    id=$(timeout 5 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null |
      head -n1) || true
    if [ -n "$id" ]; then
      date +%s%N >"$scratch/box_found_at"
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

# Milliseconds since wait_for_window last found a box.
box_age() {
  echo $((($(date +%s%N) - $(cat "$scratch/box_found_at")) / 1000000))
}

# Presses key $2 in window $1, once the box has been up long enough for a
# key to act (half a second, and a margin).
press() {
  timeout 5 xdotool windowfocus --sync "$1" || fail "cannot focus $1"
  while [ "$(box_age)" -lt 600 ]; do sleep 0.05; done
  xdotool key "$2"
}

# Sets X, Y, WIDTH and HEIGHT to the window's place on the screen (xdotool
# counts a window manager's title bar twice).
window_geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# Sets FRAME_X, FRAME_Y, FRAME_WIDTH and FRAME_HEIGHT to the window's
# outer edges, the window manager's frame included.
frame_geometry() {
  local X Y WIDTH HEIGHT extents left right top bottom
  window_geometry "$1"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
  IFS=', ' read -r left right top bottom <<<"${extents:-0, 0, 0, 0}"
  FRAME_X=$((X - left))
  FRAME_Y=$((Y - top))
  FRAME_WIDTH=$((WIDTH + left + right))
  FRAME_HEIGHT=$((HEIGHT + top + bottom))
}

click_ok() {
  local X Y WIDTH HEIGHT
  window_geometry "$1"
  # The OK button sits in the bottom right corner.
  xdotool mousemove --sync $((X + WIDTH - 40)) $((Y + HEIGHT - 20)) click 1
}

# close_with KEY ID: presses KEY on box ID as press does, then again after
# each rest of a second until the box closes. A first key that came in the
# box's first half second (its first frames may come late on a busy
# machine) began a run of typing, which only a rest ends.
close_with() {
  press "$2" "$1"
  for _ in $(seq 10); do
    for _ in $(seq 12); do
      xwininfo -id "$2" >/dev/null 2>&1 || return 0
      sleep 0.1
    done
    timeout 5 xdotool windowfocus --sync "$2" 2>/dev/null && xdotool key "$1"
  done
  wait_until_gone "$2"
}
