# Shared by the end-to-end tests of what the checker foresees of the record
# on a file system or a setting of their own, over lib.sh.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
CHECK=${DRAVONE_CHECK:?set DRAVONE_CHECK to the checker under test}

# mount_here DIR MOUNT-ARGUMENT...: mounts on the new folder DIR of the
# scratch folder; unmounted at the end, before the scratch folder goes.
mounts=()
trap 'cd / && for m in "${mounts[@]}"; do umount -l "$m"; done; rm -rf "$scratch"' EXIT
# Ended by a signal (a reader gone, ctest's timeout), still through that.
for signal in HUP INT PIPE TERM; do
  trap "exit $((128 + $(kill -l $signal)))" $signal
done
mount_here() {
  local dir=$1
  shift
  mkdir "$scratch/$dir" && mount "$@" "$scratch/$dir" 2>/dev/null || return 1
  mounts+=("$scratch/$dir")
}

state() { ls -la --time-style=full-iso . | sed 1d; }

# foresee NAME USER WHY: the checker, then a real start, on the list in the
# current folder, each as USER on a frozen clock. WHY empty: no finding, and
# the start goes on. Else the checker's finding on the record gives WHY as
# the reason and foretells the error report that ends the start. The checker
# changes nothing either way. Sets $finding.
foresee() {
  local name=$1 user=$2 why=$3
  local as=(setpriv --reuid="$user" --regid="$(id -gn "$user")" --clear-groups)
  local before checked status program stopped=0 report
  before=$(state)
  checked=$("${as[@]}" "$frozen_clock" '2026-03-01 10:00:00' "$CHECK" \
    </dev/null 2>&1)
  status=$?
  expect "$name: the checker changes nothing" "$(state)" "$before"
  finding=$(printf '%s\n' "$checked" | grep '^dravone\.tim: ')
  program=$("${as[@]}" timeout 60 "$frozen_clock" '2026-03-01 10:00:00' \
    "$DRAVONE" n </dev/null 2>&1 | tr -d '\a')
  printf '%s\n' "$program" | grep -qx '\[Application Error\]' && stopped=1
  echo "$name: ${finding:-no finding}"
  if [ -z "$why" ]; then
    expect "$name: no finding, the start goes on" \
      "$status|$finding|$stopped" "0||0"
    return
  fi
  expect "$name: a finding, the start stopped" "$status|$stopped" "1|1"
  expect "$name: why" "${finding%%: the next start *}" "dravone.tim: $why"
  report=$(printf '%s\n' "$program" | sed -n 3p)
  case $finding in
    *"error report \"$report\""*) ;;
    *) expect "$name: the report foretold" "$finding" "... \"$report\" ..." ;;
  esac
}
