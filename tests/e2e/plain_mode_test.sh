#!/bin/bash
# The Linux program in plain mode: dates, beeps, boxes, files, exit codes.
. "$(dirname "$0")/lib.sh"

printf '%s\r\n' \
  '0000-00-00 Todos os dias' \
  '0000-02-29 Dia bissexto' \
  $'0000-00-31 Fim do m\xeas' \
  '2025-01-01 Ano novo' \
  '0000-12-31 Passagem de ano' >dravone.txt
printf '0000-02-29 \xe0 tarde\n' >>dravone.txt

run '2024-02-29 10:11:12'
expect "first start status" "$status" 0
expect "first start record" "$(bytes dravone.tim)" '2024 2 29\r'
expect "first start bells" "$bells" 1200
expect "first start boxes" "$output" "$(plain_alert 'Todos os dias' '02/29/24 10:11:12'
plain_alert 'Dia bissexto' '02/29/24 10:11:12'
plain_alert 'à tarde' '02/29/24 10:11:12')"

run '2024-02-29 10:11:13'
expect "second start report" "$(printf '%s\n' "$output" | head -3)" \
  "$(plain_report '2024-2-29- às 0:0:0:0')"
expect "second start bells" "$bells" 1300
expect "second start record" "$(bytes dravone.tim)" '2024 2 29 10 11 13 0\r'

run '2024-03-01 09:05:03'
expect "third start report" "$(printf '%s\n' "$output" | head -3)" \
  "$(plain_report '2024-2-29- às 10:11:13:0')"
expect "third start record" "$(bytes dravone.tim)" '2024 3 1 9 5 3 0\r'

run '2024-12-31 23:59:59' n
expect "31st of December" "$output" "$(plain_alert 'Todos os dias' '12/31/24 23:59:59'
plain_alert 'Fim do mês' '12/31/24 23:59:59'
plain_alert 'Passagem de ano' '12/31/24 23:59:59')"
expect "no report with a parameter" "$bells" 1200

run '2025-01-01 00:00:00' n
expect "turn of the year" "$output" "$(plain_alert 'Todos os dias' '01/01/25'
plain_alert 'Ano novo' '01/01/25')"

run '2025-01-02 08:00:00' '?'
expect "usage status" "$status" 1
expect "usage bells" "$bells" 0
expect "usage first lines" "$(printf '%s\n' "$output" | head -3)" \
  "$(printf '[dravone]\n%s\n Nao pode abrir o ficheiro: dravone.txt.' "$usage_title")"
expect "usage line count" "$(printf '%s\n' "$output" | wc -l)" 9
expect "record rewritten before usage" "$(bytes dravone.tim)" '2025 1 2 8 0 0 0\r'

mv dravone.txt list.txt
run '2025-01-03 08:00:00' n
expect "missing list status" "$status" 1
expect "missing list usage" "$(printf '%s\n' "$output" | sed -n 2p)" \
  "$usage_title"
mv list.txt dravone.txt

printf '2024 5 x\r\n' >dravone.tim
run '2025-01-04 08:00:00'
expect "invalid record status" "$status" 1
expect "invalid record report" \
  "$(printf '%s\n' "$output" | sed -E 's/at [0-9A-F]+\./at ADDRESS./')" \
  "$(printf '[Application Error]\nException EInOutError in module dravone at ADDRESS.\nInvalid numeric input.')"
expect "invalid record kept" "$(bytes dravone.tim)" '2024 5 x\r'

: >dravone.txt
rm dravone.tim
run '2025-01-05 08:00:00'
expect "nothing due shows nothing" "$output|$bells|$status" "|0|0"

# A reminder's control characters: kept for a pipe or a file, in caret
# form when standard output is a terminal, so that none recolours or
# retitles it. The beeps stay BEL bytes.
text=$'\x1b[31mvermelho\x1b]0;titulo\x1b\\ \xc2\x9b1m fim'
printf '0000-00-00 %s\r\n' "$text" >dravone.txt
run '2025-01-06 08:00:00' n
expect "control characters through a pipe" \
  "$(printf '%s\n' "$output" | sed -n 5p)" "$text"
shown=$(script -qec "'$frozen_clock' '2025-01-06 08:00:00' '$DRAVONE' n \
  </dev/null" /dev/null | tr -d '\r')
expect "control characters on a terminal" "$(printf '%s\n' "$shown" |
  sed -n 5p)" '^[[31mvermelho^[]0;titulo^[\ M-^[1m fim'
expect "beeps on a terminal" "$(printf '%s' "$shown" | tr -cd '\a' | wc -c)" 400
expect "no escape reaches the terminal" \
  "$(printf '%s' "$shown" | tr -cd '\033' | wc -c)" 0

finish
