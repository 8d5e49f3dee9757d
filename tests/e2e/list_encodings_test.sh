#!/bin/bash
# The same list saved five ways (UTF-8, UTF-8 with BOM, Windows-1252, and
# UTF-16 of both byte orders, as Windows tools save "Unicode") shows the
# same alerts.
. "$(dirname "$0")/lib.sh"

list=$'0000-00-00 Todos os dias\r\n2024-05-17 Hoje \xc3\xa9 dia de caf\xc3\xa9\r\n'
list+=$'2024-05-18 Amanh\xc3\xa3\n0000-05-17 Anos da In\xc3\xaas\r'
list+=$'0000-00-00 \xe2\x82\xac 5\r\n'

printf '%s' "$list" >utf-8.txt
{ printf '\xef\xbb\xbf'; printf '%s' "$list"; } >utf-8-bom.txt
printf '%s' "$list" | iconv -f UTF-8 -t WINDOWS-1252 >windows-1252.txt
{ printf '\xff\xfe'; printf '%s' "$list" | iconv -f UTF-8 -t UTF-16LE; } >utf-16le.txt
{ printf '\xfe\xff'; printf '%s' "$list" | iconv -f UTF-8 -t UTF-16BE; } >utf-16be.txt

alerts() {
  local text
  for text in 'Todos os dias' 'Hoje é dia de café' 'Anos da Inês' '€ 5'; do
    plain_alert "$text" '05/17/24 09:30:00'
  done
}
expected=$(alerts)

for form in utf-8 utf-8-bom windows-1252 utf-16le utf-16be; do
  cp "$form.txt" dravone.txt
  run '2024-05-17 09:30:00' n
  expect "$form status" "$status" 0
  expect "$form alerts" "$output" "$expected"
  expect "$form bells" "$bells" 1600
  cmp -s "$form.txt" dravone.txt || expect "$form list untouched" changed same
done
finish
