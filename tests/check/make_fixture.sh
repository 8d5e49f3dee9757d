#!/bin/sh
# Writes into folder $1 a list with one line of each kind dravone-check
# reports, and a dravone.tim the next start cannot read. The expected
# reports, for a check on 2026-03-01, are expected_en.txt and
# expected_pt.txt beside this script.
set -eu
cd "$1"
{
  printf '0000-00-00 Bom dia\r\n'
  printf '2027-3-15 Entregar o IRS\r\n'
  printf '0000-13-01 M\303\252s treze\r\n'
  printf '0000-00-32 Dia 32\r\n'
  printf '0000-02-30 Trinta de fevereiro\r\n'
  printf '0000-02-29 Dia bissexto\r\n'
  printf '2027-02-29 Nunca\r\n'
  printf '2025-12-24 Consoada de 2025\r\n'
  printf 'Anivers\303\241rios:\r\n'
  printf '2026-05-17Texto colado\r\n'
  printf '2026-05\r\n'
  printf '2026-06-01\r\n'
  printf '0000-07-14 Bolo & velas\r\n'
  printf '0000-06-10 Caf\303\251 e a\347\372car\r\n'
  printf '0000-06-11 Byte \201 perdido\r\n'
  printf '0000-06-12 NUL\000aqui\r\n'
  printf '0000-12-25 Natal\032\r\n'
  printf '0000-12-31 Passagem de ano\r\n'
  printf '0000-01-01 Ano novo\r\n'
} >dravone.txt
printf '2026 2 28 abc 0 0 0\r\n' >dravone.tim
