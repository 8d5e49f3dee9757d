#!/bin/sh
# A box that comes up while the user types never closes unseen:
# - Typing in Notepad, six keys a second with spaces and Returns, from
#   1.6 s before the box maps until 5 s after: Windows tells how long the
#   user has been idle, so the box comes up in front without the keyboard
#   and takes it once the typing has paused for a second. Everything typed
#   is in Notepad, and one Return then closes the box.
# - The same typing in an X window that Wine knows nothing of, so it tells
#   no typing: the box takes the keyboard as it comes up, and the typing
#   that goes to it does not close it; one Return after a pause of a second
#   does.
# - Return going down as the box comes up, before it has the keyboard, and
#   held, the X server repeating it after 2 s (longer than the second of rest
#   that ends a run of typing): Windows marks the repeats as a key already
#   down, and they never close the box.
# Keys are timed on the X server's clock (x_keys); an attempt this machine
# could not time is made again, and after three the test is skipped.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

cc -O2 -o x_keys "$here/../support/x_keys.c" -lX11 -lXtst ||
  fail "cannot build x_keys"
printf '0000-00-00 Todos os dias\r\n' >dravone.txt

# The window typed in, a program of the test's own.
other=
end_other() {
  if [ -n "$other" ]; then
    kill "$other" 2>/dev/null || true
    wait "$other" 2>/dev/null || true
  fi
  other=
}
end_others() {
  end_other
  ./x_keys repeat 660
}
at_end=end_others

# value NAME: what x_keys printed for NAME.
value() {
  sed -n "s/^$1 //p" keys.txt
}

# A start with only the reminder's box, never a report of the one before.
start_afresh() {
  rm -f dravone.tim
  start_dravone '2024-05-17 10:00:00' n
}

# give_up WHY: ends an attempt this machine could not time.
give_up() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
  echo "attempt: $*" >&2
}

# type_through_box: types from 1.6 s before the box until 5 s after; 1 when
# the typing lost its pace.
type_through_box() {
  : >keys.txt
  ./x_keys type dravone 1600 5000 166 typed.txt >keys.txt &
  typist=$!
  until grep -qx cue keys.txt; do
    kill -0 "$typist" 2>/dev/null || fail "x_keys ended: $(cat keys.txt)"
    sleep 0.01
  done
  start_afresh
  wait "$typist" || fail "x_keys failed"
  echo "typing: $(tr '\n' ' ' <keys.txt)"
  if [ "$(value longest)" -gt 700 ] || [ "$(value lead)" -lt 1500 ] ||
    [ "$(value after)" -lt 5000 ]; then
    give_up "the typing lost its pace"
    return 1
  fi
  if [ -z "$(visible_boxes dravone)" ] || ! kill -0 "$program_pid"; then
    fail "the typing closed the box"
  fi
}

# Return after a pause of a second closes the box, which has the keyboard.
return_after_pause() {
  sleep 1.3
  xdotool key Return
  expect_exit 0
}

# attempts COMMAND: COMMAND until this machine could time it, 3 times at
# most.
attempts() {
  for _ in 1 2 3; do
    "$@" && return 0
  done
  echo "SKIP: this machine could not time $*, 3 times"
  exit 77
}

in_notepad() {
  : >notas.txt
  wine notepad notas.txt </dev/null >/dev/null 2>&1 &
  other=$!
  box_wait=180 read_window 'notas.txt - *'
  notepad_id=$box_id
  tries=0
  until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$notepad_id" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "Notepad never had the keyboard"
    sleep 0.05
  done
  type_through_box || { end_other; return 1; }
  mkdir -p "$SCREENSHOT_DIR"
  import -window root "$SCREENSHOT_DIR/wine-typing-typed.png"
  [ "$(value focused)" = -1 ] ||
    fail "the box took the keyboard $(value focused) ms after it mapped, while the user typed"
  box_id=$(visible_boxes dravone)
  tries=0
  until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box_id" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "the box did not take the keyboard at the pause"
    sleep 0.05
  done
  import -window root "$SCREENSHOT_DIR/wine-typing-paused.png"
  return_after_pause
  # Its text comes first, then its status bar's.
  read_window 'notas.txt - *'
  head -c "$(wc -c <typed.txt)" box_text.txt >notepad.txt
  diff -u typed.txt notepad.txt >&2 || fail "Notepad lost typing"
  end_other
}
attempts in_notepad

in_x_window() {
  xterm -T typing -e sh -c 'exec cat >/dev/null' </dev/null >/dev/null 2>&1 &
  other=$!
  xterm_id=$(first_window '^typing$' 20) || fail "no xterm"
  xdotool windowfocus --sync "$xterm_id"
  type_through_box || { end_other; return 1; }
  [ "$(value focused)" -ge 0 ] || fail "the box did not take the keyboard"
  return_after_pause
  end_other
}
attempts in_x_window

held_as_it_comes_up() {
  ./x_keys repeat 2000
  ./x_keys hold dravone Return 2600 >keys.txt &
  typist=$!
  start_afresh
  wait "$typist" || fail "x_keys failed"
  ./x_keys repeat 660
  if [ "$(value unfocused)" != 1 ]; then
    give_up "the box had the keyboard before the key went down"
    return 1
  fi
  if [ -z "$(visible_boxes dravone)" ] || ! kill -0 "$program_pid"; then
    fail "Return held as the box came up closed it"
  fi
  return_after_pause
}
attempts held_as_it_comes_up
