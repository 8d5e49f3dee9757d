# Steps shared by the end-to-end runs of dravone.exe under Wine, sourced by
# each test. A test prepares files in its own work folder (the current
# folder), starts the program, closes the boxes it expects one by one and
# checks the files and the exit code. Needs a session of tests/wine/session.
set -eu

: "${DRAVONE_EXE:?path of dravone.exe}"
: "${BOX_READER:?path of box_reader.exe}"
: "${WINEPREFIX:?run through tests/wine/session}"
: "${DISPLAY:?run through tests/wine/session}"
# The alert's date and time follow the regional settings, which Wine takes
# from the locale (the session's, see tests/wine/session); the frozen clock
# is local time.
export LC_ALL=pt_PT.UTF-8 TZ=UTC WINEDEBUG=-all

# frozen-clock DATE COMMAND...: COMMAND with its wall clock stopped at DATE.
frozen_clock=$(cd "$(dirname "$0")/../support" && pwd)/frozen-clock

work=$(mktemp -d "${TMPDIR:-/tmp}/dravone-e2e.XXXXXX")
cd "$work"
program_pid=

# A test puts back what it changed in the session with at_end=COMMAND.
at_end=true
end_test() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  $at_end || true
  cd /
  rm -rf "$work"
}
trap end_test EXIT

fail() {
  printf 'FAIL: %s\n' "$*" >&2
  exit 1
}

# start_dravone "YYYY-MM-DD hh:mm:ss" [ARGUMENT...]: starts the program in
# the background with the local clock frozen at that moment.
start_dravone() {
  moment=$1
  shift
  timeout 60 "$frozen_clock" "$moment" wine "$DRAVONE_EXE" "$@" \
    </dev/null >/dev/null 2>&1 &
  program_pid=$!
}

# Captions are given as box_reader takes them: a "*" stands for any text.
caption_regex() {
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[].[^$\\+?(){}|]/\\&/g; s/\*/.*/g')"
}

# x_windows ARGUMENT...: the X ids `xdotool search ARGUMENT...` finds. This
# xdotool dies of an X error (BadWindow) when a window it looks at is
# destroyed under it, as a setup's pages are when it ends, and says nothing
# found: the search is made again.
x_windows() {
  x_errors=0
  while :; do
    x_found=$(xdotool search "$@" 2>&1) || true
    case $x_found in
    *'X Error'*) ;;
    *)
      printf '%s\n' "$x_found" | grep -x '[0-9][0-9]*' || true
      return 0
      ;;
    esac
    x_errors=$((x_errors + 1))
    if [ "$x_errors" -ge 100 ]; then
      printf 'xdotool search %s: %s\n' "$*" "$x_found" >&2
      return 1
    fi
  done
}

# visible_boxes CAPTION: the X ids of the visible windows with that caption.
visible_boxes() {
  x_windows --onlyvisible --name "$(caption_regex "$1")"
}

# first_window REGEX SECONDS: the X id of a visible window whose name
# matches REGEX, once there is one; status 1 if none came up in SECONDS.
# Polled, not `xdotool search --sync`, which gives up at the first X error.
first_window() {
  x_deadline=$(($(now_ms) + $2 * 1000))
  while :; do
    x_id=$(x_windows --onlyvisible --name "$1" | head -n 1)
    if [ -n "$x_id" ]; then
      echo "$x_id"
      return 0
    fi
    [ "$(now_ms)" -lt "$x_deadline" ] || return 1
    sleep 0.1
  done
}

# on_screen: the captions of the visible windows, each followed by "|".
on_screen() {
  for id in $(x_windows --onlyvisible --name .); do
    xdotool getwindowname "$id" 2>/dev/null || true
  done | tr '\n' '|'
}

# now_ms: a monotonic clock in milliseconds.
now_ms() {
  awk '{ printf "%d\n", $1 * 1000 }' /proc/uptime
}

# read_window CAPTION [SCREENSHOT]: waits for the window (box_wait seconds,
# 20 unless set), keeps its X id in $box_id and the moment it was seen in
# $box_seen, what it shows in box.txt (see box_reader.cc) and its text alone
# in box_text.txt, and saves a picture of it when asked.
read_window() {
  box_id=$(first_window "$(caption_regex "$1")" "${box_wait:-20}") ||
    fail "no box \"$1\" came up; on screen: $(on_screen)"
  box_seen=$(now_ms)
  wine "$BOX_READER" "$1" >box.txt 2>/dev/null || fail "cannot read box \"$1\""
  sed '1,/^text$/d' box.txt >box_text.txt
  if [ $# -ge 2 ]; then
    mkdir -p "$(dirname "$2")"
    import -window "$box_id" "$2"
  fi
}

# read_box CAPTION [SCREENSHOT]: read_window for one of the program's
# boxes, which is read as a message box is by screen readers: its text in a
# static text control, a modal frame, OK the default button.
read_box() {
  read_window "$@"
  expect_line 'text_window Static'
  expect_line 'frame_style modal'
  expect_line 'default_button OK'
}

# box_gone CAPTION: waits until the box read last is gone.
box_gone() {
  tries=0
  while visible_boxes "$1" | grep -qx "$box_id"; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "box \"$1\" did not close"
    sleep 0.1
  done
}

# after_quiet_time: waits until the box read last has been up long enough
# for a key to close it (half a second).
after_quiet_time() {
  wait_ms=$((box_seen + 600 - $(now_ms)))
  if [ "$wait_ms" -gt 0 ]; then
    sleep "$(printf '%d.%03d' $((wait_ms / 1000)) $((wait_ms % 1000)))"
  fi
}

# has_keyboard: waits until the box read last has the keyboard. A box that
# comes up within a second of the last key (the one that closed the box
# before) takes it only once the keys have rested a second.
has_keyboard() {
  tries=0
  until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box_id" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 200 ] || fail "box $box_id never took the keyboard"
    sleep 0.05
  done
}

# close_box CAPTION [SCREENSHOT]: read_box, then closes the box with the
# keys in $close_keys (Return unless set) and waits until it is gone.
# The program's own boxes have the caption "dravone": the title taken from
# the file name dravone.exe.
close_box() {
  read_box "$@"
  after_quiet_time
  has_keyboard
  xdotool key "${close_keys:-Return}"
  box_gone "$1"
}

# place WHAT: sets left, top, right and bottom to the screen coordinates of
# a part of the box read last ("frame", "button", "view"), and extra to
# what its line of box.txt holds after them.
place() {
  line=$(grep "^$1 " box.txt) || fail "box.txt has no $1: $(cat box.txt)"
  # shellcheck disable=SC2086
  set -- $line
  left=$2 top=$3 right=${4:-} bottom=${5:-} extra=${6:-}
}

# expect_exit CODE: waits for the program, failing at once if it shows a
# box nobody closes, and checks its exit code.
expect_exit() {
  while kill -0 "$program_pid" 2>/dev/null; do
    if [ -n "$(visible_boxes dravone)$(visible_boxes 'Application Error')" ]
    then
      fail "an unexpected box came up"
    fi
    sleep 0.1
  done
  code=0
  wait "$program_pid" || code=$?
  program_pid=
  [ "$code" -eq "$1" ] || fail "exit code $code, expected $1"
}

# expect_text EXPECTED: the text of the box closed last, byte for byte.
expect_text() {
  printf '%s\n' "$1" >expected_text.txt
  diff -u expected_text.txt box_text.txt >&2 || fail "box text differs"
}

# expect_line LINE: box.txt holds this line.
expect_line() {
  grep -qxF "$1" box.txt || fail "box shows no line \"$1\": $(cat box.txt)"
}

# expect_file NAME PRINTF_FORMAT: the file holds exactly these bytes.
expect_file() {
  # shellcheck disable=SC2059
  printf "$2" >expected_file
  cmp -s expected_file "$1" ||
    fail "$1 holds $(od -c "$1" 2>&1 | head -n 3), expected $(od -c expected_file)"
}
