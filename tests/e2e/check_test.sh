#!/bin/bash
# The real dravone-check: its report on a list with one line of each
# finding, in English and Portuguese; its days agreeing with what the real
# program shows on them; wrong arguments; and files it cannot read, each in
# bounded memory.
. "$(dirname "$0")/lib.sh"
CHECK=${DRAVONE_CHECK:?set DRAVONE_CHECK to the checker under test}
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../check

# check DATE [ARG...]: runs the checker on a frozen clock, in the locale
# $lang when set; sets $output, $errors and $status.
check() {
  local date=$1
  shift
  output=$(env ${lang:+LC_ALL=$lang} "$frozen_clock" "$date 10:00:00" "$CHECK" "$@" \
    </dev/null 2>"$scratch/errors")
  status=$?
  errors=$(cat "$scratch/errors")
}

mkdir fixture && sh "$fixtures/make_fixture.sh" fixture
cd fixture && check 2026-03-01; cd "$scratch" || exit 1
expect "fixture status" "$status" 1
expect "fixture report" "$output" "$(cat "$fixtures/expected_en.txt")"
expect "fixture errors" "$errors" ""
cd fixture && lang=pt_PT.UTF-8 check 2026-03-01; cd "$scratch" || exit 1
expect "fixture report in Portuguese" "$output" "$(cat "$fixtures/expected_pt.txt")"
# LANGUAGE first, as gettext takes it, but never over the plain C locale;
# C.UTF-8 is not that one.
for case in 'pt|en_GB.UTF-8|linha' 'fr:pt:en|en_GB.UTF-8|linha' \
  'en:pt|pt_PT.UTF-8|line' 'pt|C|line' 'pt|POSIX|line' 'pt||line' \
  'pt|C.UTF-8|linha' 'fr:pt|C.utf8|linha'; do
  IFS='|' read -r language locale word <<<"$case"
  said=$(cd fixture && env -u LC_ALL LANGUAGE="$language" LANG="$locale" \
    "$frozen_clock" '2026-03-01 10:00:00' "$CHECK" </dev/null | tail -n 1)
  case $said in
    *" 17 $word"*) ;;
    *) expect "LANGUAGE=$language LANG=$locale" "$said" "... 17 $word..." ;;
  esac
done
check 2026-03-01 fixture/dravone.txt
expect "fixture by path" "$output" \
  "$(sed 's|dravone\.t|fixture/dravone.t|g' "$fixtures/expected_en.txt")"
expect "the checker changes no file" \
  "$(cat fixture/dravone.tim)" "$(printf '2026 2 28 abc 0 0 0\r')"

example=$here/../../examples/dravone.txt
check 2026-03-01 "$example"
expect "example status" "$status" 0
expect "example report" "$output" "$(
  sed "s|^dravone.txt|$example|" "$fixtures/expected_example.txt")"

# What the checker lists for a day is what the program shows that day.
shown_by_program() {
  (cd "$2" && "$frozen_clock" "$1 08:00:00" "$DRAVONE" n </dev/null |
    tr -d '\a' | awk '
      /^\[dravone\]$/ { getline; getline; getline; text = 1; next }
      text { print; text = 0 }')
}
# Years past 9999, which the clock still reads, only as today.
listed_by_checker() {
  local on=(--on "$1")
  [ "${1%%-*}" -le 9999 ] || on=(--days 1)
  (cd "$2" && "$frozen_clock" "$1 08:00:00" "$CHECK" "${on[@]}" </dev/null |
    sed -n 's/^  dravone\.txt:[0-9]*: //p')
}
mkdir example && cp "$example" example/
for day in 2026-12-24 2027-03-15 2027-05-17 2026-07-14 2026-01-01 \
  10000-01-01 65535-12-25; do
  expect "example on $day" "$(listed_by_checker "$day" example)" \
    "$(shown_by_program "$day" example)"
done
# (Not the days of the NUL byte and of 0x81: the program writes them raw.)
for day in 2026-06-10 2026-12-25 2028-02-29; do
  rm -f fixture/dravone.tim
  expect "fixture on $day" "$(listed_by_checker "$day" fixture)" \
    "$(shown_by_program "$day" fixture)"
done

# A day the time zone skipped (Samoa's 2011-12-30) is never listed: the
# program cannot start on it. --days counts the days that come.
days_listed() { sed -n 's/^\([0-9-]*\):.*/\1/p' | tr '\n' ' '; }
cd example || exit 1
TZ=Pacific/Apia check 2011-12-29 --days 3
expect "Apia: days from today" "$(days_listed <<<"$output")" \
  "2011-12-29 2011-12-31 2012-01-01 "
TZ=Pacific/Apia check 2011-12-29 --from 2011-12-28 --to 2011-12-31
expect "Apia: a range" "$(days_listed <<<"$output")" \
  "2011-12-28 2011-12-29 2011-12-31 "
cd "$scratch" || exit 1
for day in 2011-12-29 2011-12-31 2012-01-01; do
  expect "Apia: example on $day" \
    "$(TZ=Pacific/Apia listed_by_checker "$day" example)" \
    "$(TZ=Pacific/Apia shown_by_program "$day" example)"
done

cd example && check 2027-05-15 --days 3; cd "$scratch" || exit 1
expect "days from today" "$output" "$(printf '%s\n' \
  '2027-05-15:' \
  '  dravone.txt:1: Bom dia! Este lembrete aparece todos os dias.' \
  '  dravone.txt:8: Cópia de segurança dos ficheiros' \
  '2027-05-16:' \
  '  dravone.txt:1: Bom dia! Este lembrete aparece todos os dias.' \
  '2027-05-17:' \
  '  dravone.txt:1: Bom dia! Este lembrete aparece todos os dias.' \
  '  dravone.txt:11: Revisão do automóvel')"
expect "days status" "$status" 0
printf '2026-06-01 x\r\n' >one.txt
check 2026-03-01 one.txt --from 2026-05-31 --to 2026-06-02
expect "from and to" "$output" "$(printf '%s\n' '2026-05-31: nothing shown' \
  '2026-06-01:' '  one.txt:1: x' '2026-06-02: nothing shown')"

check 2026-03-01 --version
expect "version" "$status|$output" "0|dravone-check ${DRAVONE_VERSION:?}"

# Wrong arguments: one line, status 2.
usage='usage: dravone-check [FILE] [--on DATE | --from DATE --to DATE | --days N]'
for wrong in '--on 2026-02-30' '--days 0' '--days 3661' '--colour' \
  '--from 2026-01-02 --to 2026-01-01' '--on'; do
  # shellcheck disable=SC2086
  check 2026-03-01 $wrong
  expect "$wrong status" "$status" 2
  expect "$wrong output" "$output" ""
  expect "$wrong one line" "$(printf '%s\n' "$errors" | wc -l)" 1
  expect "$wrong usage" "${errors##*; }" "$usage"
done

# Files the program cannot read as its list: status 2 and the reason, in
# flat memory, never a hang.
flat_kib=16384
hostile() {
  local name=$1
  shift
  (cd hostile && timeout 120 /usr/bin/time -f %M -o ../peak \
    "$@" "$frozen_clock" '2026-03-01 10:00:00' "$CHECK" </dev/null \
    >../out 2>../err)
  status=$?
  [ "$status" -eq 124 ] && expect "$name ends" hung ended
  peak_kib=$(tail -n 1 peak)
  echo "$name: peak $peak_kib KiB"
  [ "$peak_kib" -lt "$flat_kib" ] || expect "$name memory (KiB)" "$peak_kib" "<$flat_kib"
}
cannot_read() {
  expect "$1 status" "$status" 2
  expect "$1 message" "$(cat err)" \
    "dravone-check: dravone.txt: cannot read the list: $2"
  expect "$1 output" "$(cat out)" ""
}
denied='access denied, or not an ordinary file (a folder, a FIFO or a device) (error 5)'
for kind in missing fifo loop folder unreadable; do
  rm -rf hostile && mkdir hostile
  as=()
  case $kind in
    fifo) mkfifo hostile/dravone.txt ;;
    loop) ln -s dravone.txt hostile/dravone.txt ;;
    folder) mkdir hostile/dravone.txt ;;
    unreadable)
      printf '0000-00-00 x\r\n' >hostile/dravone.txt
      chmod 600 hostile/dravone.txt
      chmod 755 hostile
      as=(setpriv --reuid=nobody --regid=nogroup --clear-groups) ;;
  esac
  hostile "$kind" "${as[@]}"
  case $kind in
    missing) cannot_read "$kind" 'no such file (error 2)' ;;
    loop) cannot_read "$kind" \
      'the system cannot resolve its name (a loop of symbolic links?) (error 1921)' ;;
    fifo) cannot_read "$kind" \
      'it is a device or a FIFO, not a file; a list is a text file' ;;
    folder) cannot_read "$kind" \
      'it is a folder; the list in it is dravone.txt/dravone.txt' ;;
    *) cannot_read "$kind" "$denied" ;;
  esac
done

# Records that stop the next start, and records it gets past, as an
# unprivileged user (root ignores permissions): the checker's verdict
# agrees with a real start, and the checker changes nothing.
as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
chmod 755 "$scratch"
# record_case NAME: a fresh folder owned by nobody with a list, and in it
# the record of that name.
record_case() {
  rm -rf "$scratch/records" "$scratch/elsewhere" && mkdir "$scratch/records" &&
    chown nobody:nogroup "$scratch/records" && cd "$scratch/records" || exit 1
  printf '0000-00-00 every day\r\n' >dravone.txt
  chmod 644 dravone.txt
  case $1 in
    missing) ;;
    seven | letters)
      printf '2026 2 28 9 5 %s 7\r\n' "$([ "$1" = seven ] && echo 3 || echo x)" \
        >dravone.tim && chown nobody:nogroup dravone.tim ;;
    read-only-folder) chown root:root . ;;
    read-only-record | unreadable-record | write-only-record)
      printf '2026 2 28\r\n' >dravone.tim && chown nobody:nogroup dravone.tim
      case $1 in
        read-only-record) chmod 444 dravone.tim ;;
        unreadable-record) chmod 000 dravone.tim ;;
        write-only-record) chmod 200 dravone.tim ;;
      esac ;;
    folder) mkdir dravone.tim ;;
    fifo) mkfifo dravone.tim ;;
    loop) ln -s dravone.tim dravone.tim ;;
    # Links to a record not there yet: the start creates it where the link
    # leads.
    link-to-missing-folder) ln -s ../gone/dravone.tim dravone.tim ;;
    link-chain) ln -s next dravone.tim && ln -s ../gone/dravone.tim next ;;
    link-loop) ln -s other dravone.tim && ln -s dravone.tim other ;;
    link-to-read-only-folder | link-to-writable-folder)
      mkdir ../elsewhere && ln -s ../elsewhere/dravone.tim dravone.tim
      [ "$1" = link-to-writable-folder ] && chown nobody:nogroup ../elsewhere ;;
  esac
}
state() { ls -la --time-style=full-iso . ../elsewhere 2>/dev/null; }
for form in missing seven write-only-record letters read-only-folder \
  read-only-record unreadable-record folder fifo loop link-to-missing-folder \
  link-chain link-loop link-to-read-only-folder link-to-writable-folder; do
  record_case "$form"
  before=$(state)
  checker_out=$("${as_nobody[@]}" "$frozen_clock" '2026-03-01 10:00:00' \
    "$CHECK" </dev/null 2>&1)
  checker_status=$?
  expect "$form: the checker changes nothing" "$(state)" "$before"
  finding=$(printf '%s\n' "$checker_out" | grep -c '^dravone\.tim: ')
  program_out=$("${as_nobody[@]}" timeout 60 "$frozen_clock" \
    '2026-03-01 10:00:00' "$DRAVONE" n </dev/null 2>&1 | tr -d '\a')
  stopped=$(printf '%s\n' "$program_out" | grep -c '^\[Application Error\]')
  case $form in
    missing | seven | write-only-record | link-to-writable-folder)
      expect "$form: no finding, start goes on" \
        "$checker_status|$finding|$stopped" "0|0|0" ;;
    *)
      expect "$form: a finding, start stopped" \
        "$checker_status|$finding|$stopped" "1|1|1" ;;
  esac
  # The report the checker foretells is the one the start shows.
  if [ "$stopped" = 1 ]; then
    report=$(printf '%s\n' "$program_out" | sed -n 3p)
    case $checker_out in
      *"error report \"$report\""*) ;;
      *) expect "$form: the report foretold" "$checker_out" "... \"$report\" ..." ;;
    esac
  fi
  echo "$form: $(printf '%s\n' "$checker_out" | head -n 1)"
done
cd "$scratch" || exit 1
expect "read-only folder in the user's words" "$(
  record_case read-only-folder
  "${as_nobody[@]}" "$frozen_clock" '2026-03-01 10:00:00' "$CHECK" | head -n 1
)" 'dravone.tim: it cannot be created there: the folder is read-only for you: the next start will end in the error report "I/O error 103." instead of showing any reminder; keep the list in a folder you may write, or make this one writable'
for form in link-to-missing-folder link-to-read-only-folder; do
  expect "$form in the user's words" "$(
    record_case $form
    "${as_nobody[@]}" "$frozen_clock" '2026-03-01 10:00:00' "$CHECK" | head -n 1
  )" "dravone.tim: it is a symbolic link into a folder that $(
    [ $form = link-to-missing-folder ] && echo 'does not exist' ||
      echo 'is read-only for you'): the next start will end in the error report \"I/O error 103.\" instead of showing any reminder; point the link into a folder you may write, or delete the link: the next start creates a new record"
done
cd "$scratch" || exit 1

# Lists the program survives: findings, in flat memory however long the
# line.
rm -rf hostile && mkdir hostile
head -c 50M /dev/zero >hostile/dravone.txt
hostile nul
expect "nul status" "$status" 1
expect "nul report" "$(cat out)" "$(printf '%s\n' \
  'dravone.txt:1: shown every day: "^@^@^@^@^@^@^@^@^@^@" is not a date, it is read as 0000-00-00; text "^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@^@..."' \
  "dravone.txt:1:12: $((50 * 1024 * 1024 - 11)) NUL bytes (byte 0) in the text: a desktop box shows the text only up to the first" \
  'dravone.txt: 1 line read, 1 reminder, 2 findings')"
rm -rf hostile && mkdir hostile
{ printf '2020-01-01 '; head -c 100M /dev/zero | tr '\0' x; printf '\r\n0000-00-00 ok\r\n'; } \
  >hostile/dravone.txt
hostile long-line
expect "long line status" "$status" 1
expect "long line report" "$(cat out)" "$(printf '%s\n' \
  'dravone.txt:1: never shown again: its last day, 2020-01-01, is past' \
  'dravone.txt: 2 lines read, 1 reminder, 1 finding')"

# A due line is held once, and its text goes out in pieces: the preview of
# its day stays within three times the line, where copies of the whole
# text took five.
rm -rf hostile && mkdir hostile
long_mib=32
{ printf '2026-03-01 '; head -c "${long_mib}M" /dev/zero | tr '\0' x; printf '\r\n'; } \
  >hostile/dravone.txt
(cd hostile && /usr/bin/time -f %M -o ../peak "$frozen_clock" '2026-03-01 10:00:00' \
  "$CHECK" --on 2026-03-01 </dev/null >../out 2>../err)
status=$?
peak_kib=$(tail -n 1 peak)
echo "long due line: peak $peak_kib KiB for a line of $long_mib MiB"
expect "long due line status" "$status" 0
expect "long due line listed whole" "$(head -c 40 out)|$(wc -c <out)" \
  "$(printf '2026-03-01:\n  dravone.txt:1: xxxxxxxxxxx')|$((long_mib * 1024 * 1024 + 30))"
[ "$peak_kib" -lt $((3 * long_mib * 1024)) ] ||
  expect "long due line memory (KiB)" "$peak_kib" "<$((3 * long_mib * 1024))"

finish
