#!/bin/bash
# A record that cannot be written for lack of space ends the run with the
# system's number for a full disk.
. "$(dirname "$0")/lib.sh"

mkdir disk
mount -t tmpfs -o size=64k tmpfs disk 2>/dev/null ||
  { echo "cannot mount a small file system here"; exit 77; }
trap 'cd / && umount "$scratch/disk"; rm -rf "$scratch"' EXIT
cd disk
printf '0000-00-00 every day\r\n' >dravone.txt
dd if=/dev/zero of=filler bs=4k status=none 2>/dev/null

run '2024-05-17 10:00:00' n
expect "full disk status" "$status" 1
expect "full disk report" "$(printf '%s\n' "$output" | sed -n 3p)" \
  "I/O error 112."
expect "no alert after the report" "$bells" 0

finish
