#!/bin/bash
# The checker foresees a start that cannot write its record because the
# record is marked append-only or immutable (chattr +a, +i): the open for
# writing fails, for root too, though an append-only file passes the access
# check.
. "$(dirname "$0")/own_mounts.sh"
. "$(dirname "$0")/record_lib.sh"

chmod 755 "$scratch"
# takes_marks: whether the file system here keeps chattr's marks.
takes_marks() {
  : >probe && chattr +a probe 2>/dev/null && chattr -a probe && rm probe
}
# tmpfs keeps them since Linux 6.0; else a small ext4 of the test's own.
if ! { mount_here disk -t tmpfs -o size=1m,mode=755 tmpfs &&
  (cd disk && takes_marks); }; then
  truncate -s 4M ext4.img && mkfs.ext4 -q -F ext4.img 2>/dev/null &&
    mount_here ext4 -o loop ext4.img && (cd ext4 && takes_marks) ||
    { echo "no file system here keeps chattr's marks"; exit 77; }
  cd ext4 || exit 1
else
  cd disk || exit 1
fi
chown nobody:nogroup .
chmod 755 .
printf '0000-00-00 every day\r\n' >dravone.txt

locked='it is marked append-only or immutable (chattr +a or +i), so no one may write it over'
# record MODE: a record of the user's with bytes.
record() {
  chattr -a -i dravone.tim 2>/dev/null
  rm -f dravone.tim
  printf '2026 2 28\r\n' >dravone.tim
  chown nobody:nogroup dravone.tim
  chmod "$1" dravone.tim
}
record 644
foresee "no mark" nobody ""
for mark in a i; do
  record 644
  chattr +$mark dravone.tim
  foresee "+$mark" nobody "$locked"
  foresee "+$mark, as root" root "$locked"
done
expect "+i in the user's words" "$finding" \
  "dravone.tim: $locked: the next start will end in the error report \"File access denied.\" instead of showing any reminder; have an administrator remove the mark (chattr -a -i)"
# One the user may write but not read: the start creates a record in its
# place, and that fails.
record 200
chattr +a dravone.tim
foresee "+a, write-only" nobody "$locked"
chattr -a dravone.tim

finish
