#!/bin/sh
# A record that is not numbers: the system's error box, exit code 1, the
# record left as it was and no reminder read.
. "$(dirname "$0")/lib.sh"

printf '0000-00-00 Todos os dias\r\n' >dravone.txt
printf '2024 x 17\r\n' >dravone.tim
start_dravone '2024-05-17 10:00:00'
close_box 'Application Error' "${SCREENSHOT_DIR:-.}/windows-error.png"
grep -qx 'Exception EInOutError in module dravone.exe at [0-9A-F]\{8,16\}\.' \
  box_text.txt || fail "not the error report: $(cat box_text.txt)"
grep -qxF 'Invalid numeric input.' box_text.txt ||
  fail "not the error report: $(cat box_text.txt)"
expect_line 'icons 1'
expect_exit 1
expect_file dravone.tim '2024 x 17\r\n'
