#!/bin/bash
# A start killed before each system call of its record step in turn, with
# a record longer and one shorter than the one it writes: the next start
# reports the old record or the new one, whole, never 0-0-0 or a mix.
. "$(dirname "$0")/lib.sh"
command -v strace >/dev/null || { echo "strace is missing"; exit 77; }

mkdir work && cd work || exit 1
printf '0000-00-00 every day\r\n' >dravone.txt
at='2024-05-17 10:00:00'

# traced STRACE-OPTION...: the start at $at under strace, all its output
# thrown away but strace's own.
traced() {
  strace -qq "$@" -E LD_PRELOAD="$FROZEN_CLOCK_LIB" -E FROZEN_CLOCK_AT="$at" \
    "$DRAVONE" n </dev/null >/dev/null
}

printf '2024 5 16 9 8 7 6\r\n' >dravone.tim
traced -o "$scratch/trace" || expect "the traced start" "$?" 0
# Each system call of the record step, from the first that names the
# record to the opening of the list, as NAME:N, the Nth call of that name.
steps=$(awk '
  /^[a-z_0-9]+\(/ {
    name = substr($0, 1, index($0, "(") - 1)
    count[name]++
    if (index($0, "\"dravone.txt\"")) exit
    if (index($0, "\"dravone.tim\"")) started = 1
    if (started) print name ":" count[name]
  }' "$scratch/trace")
expect "the record is written, then cut" \
  "$(printf '%s\n' "$steps" | sed 's/:.*//' | grep -E '^(write|ftruncate)$' |
     tr '\n' ' ')" "write ftruncate "

new_shown='2024-5-17- às 10:0:0:0'
for old in '2024 5 16 9 8 7 6|2024-5-16- às 9:8:7:6' \
  '2024 12 31 23 59 59 999|2024-12-31- às 23:59:59:999'; do
  for step in $steps; do
    printf '%s\r\n' "${old%|*}" >dravone.tim
    traced -o /dev/null -e trace="${step%:*}" \
      -e inject="${step%:*}:signal=KILL:when=${step#*:}"
    run '2024-05-18 08:00:00'
    report=$(printf '%s\n' "$output" | head -3)
    if [ "$report" != "$(plain_report "${old#*|}")" ]; then
      expect "killed before $step over '${old%|*}': the next report" \
        "$report" "$(plain_report "$new_shown")"
    fi
  done
done

finish
