#!/bin/sh
# A first start with nothing due: no window at all, and the record holds the
# date of the start.
. "$(dirname "$0")/lib.sh"

printf '2024-12-25 Natal\r\n' >dravone.txt
start_dravone '2024-05-17 10:00:00'
expect_exit 0
expect_file dravone.tim '2024 5 17\r\n'
