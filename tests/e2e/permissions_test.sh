#!/bin/bash
# Files the user may not read or write, as an unprivileged user (root
# ignores permissions).
. "$(dirname "$0")/lib.sh"

command -v setpriv >/dev/null || { echo "setpriv missing"; exit 77; }
chmod 755 "$scratch"
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
as_nobody true 2>/dev/null || { echo "cannot switch to nobody"; exit 77; }

# case_folder NAME: a fresh folder for one case, owned by nobody.
case_folder() {
  mkdir "$scratch/$1" && chown nobody:nogroup "$scratch/$1" && cd "$scratch/$1"
  printf '0000-00-00 every day\r\n' >dravone.txt
  chmod 644 dravone.txt
}

second_line() { printf '%s\n' "$output" | sed -n 3p; }

run_as_nobody() {
  local date=$1
  shift
  local raw
  raw=$(as_nobody "$frozen_clock" "$date" "$DRAVONE" "$@" </dev/null; echo "~$?")
  status=${raw##*~}
  raw=${raw%~*}
  output=$(printf '%s' "$raw" | tr -d '\a')
}

case_folder read-only-record
printf '2024 1 1\r\n' >dravone.tim
chown nobody:nogroup dravone.tim && chmod 444 dravone.tim
run_as_nobody '2024-05-17 10:00:00' n
expect "read-only record status" "$status" 1
expect "read-only record report" "$(second_line)" "File access denied."
expect "read-only record kept" "$(bytes dravone.tim)" '2024 1 1\r'

case_folder unreadable-record
printf '2024 1 1\r\n' >dravone.tim
chmod 000 dravone.tim
run_as_nobody '2024-05-17 10:00:00' n
expect "unreadable record counts as absent" "$status|$(second_line)" \
  "1|I/O error 103."

case_folder read-only-folder
chown root:root . && chmod 755 .
run_as_nobody '2024-05-17 10:00:00' n
expect "read-only folder, first start" "$status|$(second_line)" \
  "1|I/O error 103."
expect "read-only folder, no record" "$(bytes dravone.tim)" "<missing>"

case_folder unreadable-list
chmod 000 dravone.txt
run_as_nobody '2024-05-17 10:00:00' n
expect "unreadable list status" "$status" 1
expect "unreadable list usage" "$(printf '%s\n' "$output" | sed -n 2p)" \
  "$usage_title"
expect "record written first" "$(bytes dravone.tim)" '2024 5 17\r'

finish
