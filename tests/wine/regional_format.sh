#!/bin/sh
# The alert's date and time follow the user's regional formats.
. "$(dirname "$0")/lib.sh"

printf '0000-00-00 Todos os dias\r\n' >dravone.txt
export LC_ALL=C
start_dravone '2024-05-17 14:03:09' n
close_box dravone
grep -qxF '5/17/2024 2:03:09 PM' box_text.txt ||
  fail "not the C locale's date and time: $(cat box_text.txt)"
expect_exit 0
