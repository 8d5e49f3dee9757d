#!/bin/sh
# A box that comes up while the user types elsewhere keeps the typing from
# closing it: Return, Escape or the space bar pressed from before the box
# maps until 200 ms after, or held down from before until 700 ms after,
# leave it up; Return a second after it maps closes it.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

cc -O2 -o type_ahead "$here/type_ahead.c" -lX11 -lXtst ||
  fail "cannot build type_ahead"
printf '0000-00-00 Todos os dias\r\n' >dravone.txt

typist=
stop_typist() {
  if [ -n "$typist" ]; then kill "$typist" 2>/dev/null || true; fi
}
at_end=stop_typist

# race KEY MODE AFTER_MS: starts the program while type_ahead works the
# key; leaves what it printed in keys.txt.
race() {
  ./type_ahead dravone "$1" "$2" "$3" >keys.txt &
  typist=$!
  tries=0
  until grep -qx ready keys.txt; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "type_ahead did not start"
    sleep 0.05
  done
  # Whatever the program's start takes, the keys begin well before the box.
  sleep 0.2
  start_dravone '2024-05-17 10:00:00' n
  wait "$typist" || fail "type_ahead failed"
}

# key WHAT: the moment type_ahead gave for WHAT, from the box's map.
key() {
  sed -n "s/^$1 //p" keys.txt
}

# The keys that close a box: typed from before it maps until 200 ms after.
for typed in Return Escape space; do
  race "$typed" type 200
  [ "$(key start)" -le -100 ] && [ "$(key before)" -ge -100 ] &&
    [ "$(key first)" -le 100 ] && [ "$(key last)" -ge 100 ] &&
    [ "$(key presses)" -ge 3 ] ||
    fail "$typed was not typed all through the box's coming up: $(cat keys.txt)"
  [ -n "$(visible_boxes dravone)" ] || fail "$typed typed ahead closed the box"
  close_box dravone
  expect_exit 0
done

# Held down from before it maps until 700 ms after.
for held in Return space; do
  race "$held" hold 700
  [ "$(key down)" -le -100 ] || fail "$held went down too late: $(cat keys.txt)"
  [ -n "$(visible_boxes dravone)" ] ||
    fail "$held held from before closed the box"
  close_box dravone
  expect_exit 0
done
