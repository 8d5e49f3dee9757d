#!/bin/sh
# The same list saved as UTF-8, UTF-8 with BOM, Windows-1252 and UTF-16 of
# both byte orders (Notepad's and PowerShell's "Unicode") shows the same
# alerts, accents and all.
. "$(dirname "$0")/lib.sh"

list='0000-00-00 Todos os dias\r\n2024-05-18 Amanhã\r\n2024-05-17 Hoje é dia de café\r\n'
printf "$list" >utf-8.txt
{ printf '\357\273\277'; printf "$list"; } >utf-8-bom.txt
printf "$list" | iconv -f UTF-8 -t WINDOWS-1252 >windows-1252.txt
{ printf '\377\376'; printf "$list" | iconv -f UTF-8 -t UTF-16LE; } >utf-16le.txt
{ printf '\376\377'; printf "$list" | iconv -f UTF-8 -t UTF-16BE; } >utf-16be.txt

alert() {
  printf ' *** Software Quarnel ***\n Tem a seguinte mensagem:\n\n%s\n\n       Avisado em: \n17/05/2024 10:00:00\n' "$1"
}

for form in utf-8 utf-8-bom windows-1252 utf-16le utf-16be; do
  echo "the list saved as $form"
  cp "$form.txt" dravone.txt
  start_dravone '2024-05-17 10:00:00' n
  close_box dravone
  expect_text "$(alert 'Todos os dias')
"
  close_box dravone
  expect_text "$(alert 'Hoje é dia de café')
"
  expect_exit 0
  cmp -s "$form.txt" dravone.txt || fail "$form: the list was changed"
done
