#!/bin/bash
# A program whose file was changed after the build refuses to run.
. "$(dirname "$0")/lib.sh"

altered='[dravone]
 *** Software Quarnel ***
 O programa foi alterado.'
printf '0000-00-00 every day\r\n' >dravone.txt

# try NAME: runs ./NAME/dravone and expects the refusal, before any file.
try() {
  local PROGRAM=./dravone
  (cd "$1" && cp ../dravone.txt . && run '2024-05-17 10:00:00' n &&
    expect "$1: message" "$output" "$altered" &&
    expect "$1: status" "$status" 1 &&
    expect "$1: record untouched" "$(bytes dravone.tim)" "<missing>"
    exit "$failures") || failures=$((failures + 1))
}

copy() { mkdir "$1" && cp "$DRAVONE" "$1/dravone"; }

copy intact
(PROGRAM=./dravone && cd intact && cp ../dravone.txt . && run '2024-05-17 10:00:00' n &&
  expect "intact copy runs" "$status|$bells" "0|400"; exit "$failures") ||
  failures=$((failures + 1))

# One byte of the sections' names, which the loader never reads.
copy changed
offset=$(grep -boa '\.shstrtab' changed/dravone | tail -1 | cut -d: -f1)
printf 'S' | dd of=changed/dravone bs=1 seek="$((offset + 1))" conv=notrunc \
  status=none
try changed

copy appended
printf 'x' >>appended/dravone
try appended

copy unstamped
size=$(stat -c %s unstamped/dravone)
truncate -s $((size - 72)) unstamped/dravone
try unstamped

finish
