#!/bin/bash
# Every list that ships with the program shows each reminder as written,
# "&&" as one "&": a single "&" would hide itself and underline what
# follows.
examples=$(cd "$(dirname "$0")/../../examples" && pwd)
. "$(dirname "$0")/lib.sh"

for list in "$examples"/*.txt; do
  name=examples/$(basename "$list")
  # Every reminder due on the same day, in the list's order.
  sed 's/^........../0000-00-00/' "$list" >dravone.txt
  rm -f dravone.tim
  run '2025-01-01 08:00:00' n
  expect "$name status" "$status" 0
  shown=$(printf '%s\n' "$output" |
    awk 'previous == " Tem a seguinte mensagem:" { getline; print }
         { previous = $0 }')
  written=$(sed -e 's/^.\{11\}//' -e 's/\r$//' -e 's/&&/\&/g' "$list")
  expect "$name as shown" "$shown" "$written"
done
finish
