#!/bin/bash
# Two to five starts at once, 200 times, at two moments whose records
# differ in length: each reports a whole record, the one before or one the
# others wrote, never 0-0-0, and each ends normally.
. "$(dirname "$0")/lib.sh"

printf '2024-01-01 not today\r\n' >dravone.txt
printf '2024 5 16 9 8 7 6\r\n' >dravone.tim
moments=('2024-05-17 10:00:00' '2024-12-31 23:59:59')
whole="2024-5-16- às 9:8:7:6|2024-5-17- às 10:0:0:0|2024-12-31- às 23:59:59:0"

bad=0
for round in $(seq 200); do
  starts=$((2 + round % 4))
  pids=()
  for i in $(seq "$starts"); do
    "$frozen_clock" "${moments[i % 2]}" "$DRAVONE" </dev/null >"out$i" 2>&1 &
    pids[i]=$!
  done
  for i in $(seq "$starts"); do
    wait "${pids[i]}"
    status=$?
    shown=$(tr -d '\a' <"out$i")
    when=$(printf '%s\n' "$shown" | sed -n 's/^ Este programa foi antes executado em: //p')
    case "$status|$whole|" in
      0*"|$when|"*) ;;
      *)
        bad=$((bad + 1))
        printf 'round %d, start %d: status %d, shown:\n%s\n' "$round" "$i" "$status" "$shown"
        ;;
    esac
  done
done
expect "starts that reported no whole record or failed" "$bad" 0

finish
