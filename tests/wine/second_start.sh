#!/bin/sh
# The start after a first start reports it and records the whole start
# time; a start with a parameter reports nothing.
. "$(dirname "$0")/lib.sh"

printf '2024-12-25 Natal\r\n' >dravone.txt
printf '2024 5 17\r\n' >dravone.tim
start_dravone '2024-05-18 09:05:03'
close_box dravone
expect_text " *** Software Quarnel ***
 Este programa foi antes executado em: 2024-5-17- às 0:0:0:0"
expect_line 'icons 0'
expect_line 'buttons OK'
expect_exit 0
expect_file dravone.tim '2024 5 18 9 5 3 0\r\n'

start_dravone '2024-05-19 23:59:58' n
expect_exit 0
expect_file dravone.tim '2024 5 19 23 59 58 0\r\n'
