#!/bin/sh
# Without a reminder list: the record is created first, then the usage
# message ends the run.
. "$(dirname "$0")/lib.sh"

start_dravone '2024-05-17 10:00:00'
close_box dravone
grep -qxF ' Nao pode abrir o ficheiro: dravone.txt.' box_text.txt ||
  fail "not the usage message: $(cat box_text.txt)"
expect_exit 1
expect_file dravone.tim '2024 5 17\r\n'
