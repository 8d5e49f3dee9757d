#!/bin/sh
# On a day with reminders due, each matching line is alerted in file order,
# its accents shown right whether the list is UTF-8 or Windows-1252, and a
# long reminder wraps in a box centred on the screen. Return, Escape and
# the close command each end a box.
. "$(dirname "$0")/lib.sh"

long='Levar o carro à revisão dos 30000 km, marcar a inspeção periódica, pedir o orçamento dos pneus e confirmar a data com a oficina antes das férias de verão'
{
  printf '0000-05-17 &Levar o bolo de aniversário da Inês && do Zé\r\n'
  printf '2024-05-18 Amanhã\r\n'
  # Windows-1252 bytes, as an old editor saves them.
  printf '0000-00-17 Pagar a renda e a conta da \341gua at\351 \340s 18h\r\n'
  printf '2024-00-00 %s\r\n' "$long"
} >dravone.txt

start_dravone '2024-05-17 10:00:00'
close_box dravone "${SCREENSHOT_DIR:-.}/windows-alert.png"
expect_text " *** Software Quarnel ***
 Tem a seguinte mensagem:

&Levar o bolo de aniversário da Inês && do Zé

       Avisado em: 
17/05/2024 10:00:00
"
expect_line 'icons 0'
expect_line 'buttons OK'

close_keys=Escape close_box dravone
expect_text " *** Software Quarnel ***
 Tem a seguinte mensagem:

Pagar a renda e a conta da água até às 18h

       Avisado em: 
17/05/2024 10:00:00
"

close_keys=alt+F4 close_box dravone
grep -qxF "$long" box_text.txt || fail "long reminder not shown: $(cat box.txt)"
# shellcheck disable=SC2046
set -- $(sed -n 's/^frame //p; s/^screen //p' box.txt)
left=$1 top=$2 right=$3 bottom=$4 screen_width=$5 screen_height=$6
width=$((right - left))
[ "$width" -le $((screen_width / 2 + 64)) ] &&
  [ "$width" -ge $((screen_width / 2 - 64)) ] ||
  fail "a box $width wide does not wrap at half of $screen_width"
[ $((left + right - screen_width)) -ge -2 ] &&
  [ $((left + right - screen_width)) -le 2 ] &&
  [ $((top + bottom - screen_height)) -ge -2 ] &&
  [ $((top + bottom - screen_height)) -le 2 ] ||
  fail "box at $left $top $right $bottom is not centred"

expect_exit 0
expect_file dravone.tim '2024 5 17\r\n'
