#!/bin/bash
# The checker foresees a start that finds no room for its record on a full
# disk: a new record, or an empty one, needs a block. A record with bytes is
# written over in the block it has, and needs none.
. "$(dirname "$0")/own_mounts.sh"
. "$(dirname "$0")/record_lib.sh"

chmod 755 "$scratch"
mount_here disk -t tmpfs -o size=64k,mode=755 tmpfs ||
  { echo "cannot mount a small file system here"; exit 77; }
cd disk || exit 1
chown nobody:nogroup .
printf '0000-00-00 every day\r\n' >dravone.txt

# fill: takes every block left.
n=0
fill() {
  n=$((n + 1))
  dd if=/dev/zero of=filler$n bs=4k status=none 2>/dev/null
  [ "$(stat -f -c %a .)" = 0 ] || { echo "the disk did not fill"; exit 1; }
}

no_room='its disk has no room left for it'
foresee "room left, no record" root ""
chown nobody:nogroup dravone.tim
fill
foresee "full, a record with bytes" nobody ""
foresee "full, a record with bytes, as root" root ""
rm dravone.tim
fill
foresee "full, no record" nobody "$no_room"
expect "full, no record, in the user's words" "$finding" \
  "dravone.tim: $no_room: the next start will end in the error report \"I/O error 112.\" instead of showing any reminder; free some space on that disk"
# The start failed to write the record it created: it left it empty.
expect "the start's empty record" "$(stat -c %s dravone.tim)" 0
foresee "full, an empty record" nobody "$no_room"
rm dravone.tim
foresee "full, no record, as root" root "$no_room"

finish
