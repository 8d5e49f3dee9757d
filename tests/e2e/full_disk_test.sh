#!/bin/bash
# A full disk: a record that exists is written over in the blocks it has,
# so it survives and the day's reminders come; a first start has nothing to
# keep and ends with the system's number for a full disk.
. "$(dirname "$0")/lib.sh"

mkdir disk
mount -t tmpfs -o size=64k tmpfs disk 2>/dev/null ||
  { echo "cannot mount a small file system here"; exit 77; }
trap 'cd / && umount "$scratch/disk"; rm -rf "$scratch"' EXIT
cd disk
printf '0000-00-00 every day\r\n' >dravone.txt
printf '2024 5 16 9 8 7 6\r\n' >dravone.tim
dd if=/dev/zero of=filler bs=4k status=none 2>/dev/null
expect "the disk is full" "$(printf x 2>/dev/null >probe && echo room)" ""
rm -f probe

run '2024-05-17 10:00:00'
expect "record on a full disk: status" "$status" 0
expect "record on a full disk: report" "$(printf '%s\n' "$output" | head -3)" \
  "$(plain_report '2024-5-16- às 9:8:7:6')"
expect "record on a full disk: the alert" \
  "$(printf '%s\n' "$output" | grep -cx 'every day')" 1
expect "record on a full disk: rewritten" "$(bytes dravone.tim)" \
  '2024 5 17 10 0 0 0\r'

rm dravone.tim
dd if=/dev/zero of=filler2 bs=4k status=none 2>/dev/null
run '2024-05-17 10:00:00' n
expect "first start on a full disk: status" "$status" 1
expect "first start on a full disk: report" \
  "$(printf '%s\n' "$output" | sed -n 3p)" "I/O error 112."
expect "no alert after the report" "$bells" 0

finish
