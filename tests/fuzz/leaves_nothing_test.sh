#!/bin/bash
# A fuzz run leaves nothing in /dev/shm however it ends: the fuzzer aborting
# on a finding, the fuzzer killed outright, or the run itself stopped by a
# signal. The runs see an empty /dev/shm of their own (a mount namespace,
# as root or through sudo), so what is left there is theirs alone, whatever
# else runs on the machine.
# Usage: leaves_nothing_test.sh FUZZER SEEDS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$(realpath "$1") seeds=$(realpath "$2")

if [ -z "${LEAVES_NOTHING_INSIDE:-}" ]; then
  sudo=
  if [ "$(id -u)" -ne 0 ]; then
    if ! sudo -n true 2>/dev/null; then
      echo "SKIP: needs root or sudo for a mount namespace of its own"
      exit 77
    fi
    sudo=sudo
  fi
  exec $sudo env LEAVES_NOTHING_INSIDE=1 unshare --mount --propagation private \
    bash "$0" "$@"
fi

mount -t tmpfs -o size=64m dravone-test-shm /dev/shm
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_for SECONDS COMMAND...: until COMMAND succeeds, checked every 20 ms.
wait_for() {
  local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
  shift
  until "$@"; do
    [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}

# The fuzzer has made its working folder, so it is past its start.
fuzzing() {
  [ -n "$(find /dev/shm -name 'dravone-test-*')" ]
}

# stop_run HOW: a run until it is stopped, stopped that way; checks what
# the run says and that /dev/shm is empty after it.
stop_run() {
  local how=$1 runner fuzzer_pid status=0
  "$here/run-fuzzer" --fresh "$fuzzer" "$seeds" "$scratch/$how" \
    -max_total_time=600 >"$scratch/$how.out" 2>&1 &
  runner=$!
  wait_for 60 fuzzing || fail "$how: the fuzzer did not start"
  fuzzer_pid=$(pgrep -P "$runner")
  case $how in
    finding) kill -s ABRT "$fuzzer_pid" ;;
    killed) kill -s KILL "$fuzzer_pid" ;;
    stopped) kill -s TERM "$runner" ;;
  esac
  wait "$runner" || status=$?
  [ "$status" -ne 0 ] || fail "$how: the run said it went well"
  if [ "$how" != stopped ]; then
    grep -q FAILED "$scratch/$how.out" || fail "$how: no failure reported"
  fi
  kill -0 "$fuzzer_pid" 2>/dev/null && fail "$how: the fuzzer still runs"
  local left
  left=$(find /dev/shm -mindepth 1)
  [ -z "$left" ] || fail "$how: left in /dev/shm: $left"
  echo "$how: exit $status, nothing left"
}

for how in finding killed stopped; do
  stop_run "$how"
done
echo "PASS"
