#!/bin/bash
# fs.protected_regular: in a sticky folder that others may write, Linux
# opens an existing file with O_CREAT, as the start opens its record, only
# for the file's owner or the folder's; at 1 in a folder writable by all,
# at 2 also by its group; root too. The checker foresees the refusal.
protection=$(cat /proc/sys/fs/protected_regular 2>/dev/null || echo 0)
if [ "$protection" = 0 ]; then
  echo "fs.protected_regular is 0 here: the system refuses nothing of this"
  exit 77
fi
. "$(dirname "$0")/record_lib.sh"

chmod 755 "$scratch"
shared='it belongs to another user and lies in a shared folder (sticky, others may write in it), where the system lets only its owner or the folder'"'"'s open it for writing'
group_refused=""
[ "$protection" -ge 2 ] && group_refused=$shared
# Each: the folder's mode (its owner daemon, its group nogroup), the
# record's owner, the user who starts, and why the start stops.
while IFS='|' read -r mode owner user why; do
  rm -rf shared && mkdir shared && cd shared || exit 1
  chown daemon:nogroup . && chmod "$mode" .
  printf '0000-00-00 every day\r\n' >dravone.txt
  printf '2026 2 28\r\n' >dravone.tim
  chown "$owner" dravone.tim && chmod 666 dravone.tim
  foresee "folder $mode, record of $owner, started by $user" "$user" "$why"
  [ -n "$why" ] && [ -z "${words:-}" ] && words=$finding
  cd "$scratch" || exit 1
done <<CASES
1777|root|nobody|$shared
1777|nobody|root|$shared
1777|daemon|nobody|
1777|nobody|nobody|
0777|root|nobody|
1775|root|nobody|$group_refused
1755|nobody|root|
CASES
expect "in the user's words" "${words:-}" \
  "dravone.tim: $shared: the next start will end in the error report \"File access denied.\" instead of showing any reminder; ask its owner or the folder's to delete it, or keep the list in a folder of your own"

finish
