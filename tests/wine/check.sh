#!/bin/sh
# dravone-check.exe on the fixture list with one line of each finding: the
# same report as on Linux, in the user's language (the session's is
# Portuguese), a day's reminders, a list it cannot read, and no list where
# it starts, naming the one in Documents. It opens no window and reads no
# input.
set -eu
: "${DRAVONE_CHECK_EXE:?path of dravone-check.exe}"
: "${WINEPREFIX:?run through tests/wine/session}"
here=$(cd "$(dirname "$0")" && pwd)
export LC_ALL=pt_PT.UTF-8 TZ=UTC WINEDEBUG=-all

work=$(mktemp -d "${TMPDIR:-/tmp}/dravone-check.XXXXXX")
trap 'cd / && rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# check [ARG...]: the checker on 2026-03-01; sets $status, out and err.
check() {
  status=0
  timeout 60 "$here/../support/frozen-clock" '2026-03-01 10:00:00' \
    wine "$DRAVONE_CHECK_EXE" "$@" \
    </dev/null >out 2>err || status=$?
}

sh "$here/../check/make_fixture.sh" .
check
[ "$status" -eq 1 ] || fail "fixture: exit status $status, expected 1"
diff -u "$here/../check/expected_pt.txt" out >&2 || fail "fixture report differs"
[ ! -s err ] || fail "fixture: errors $(cat err)"

check --on 2026-07-14 dravone.txt
[ "$status" -eq 0 ] || fail "--on: exit status $status, expected 0"
printf '%s\n' '2026-07-14:' '  dravone.txt:1: Bom dia' '  dravone.txt:9: os:' \
  '  dravone.txt:13: Bolo  velas' >expected
diff -u expected out >&2 || fail "--on lists other reminders"

check missing.txt
[ "$status" -eq 2 ] || fail "missing list: exit status $status, expected 2"
printf '%s\n' \
  'dravone-check: missing.txt: não é possível ler a lista: o ficheiro não existe (erro 2)' \
  >expected
diff -u expected err >&2 || fail "missing list message differs"

check --days 0
[ "$status" -eq 2 ] || fail "--days 0: exit status $status, expected 2"
grep -q '^dravone-check: --days aceita um número de 1 a 3660, não "0"; uso: ' err ||
  fail "--days 0: $(cat err)"
# A list in a folder whose name no ANSI code page holds whole, by its full
# path: the name comes through the wide command line and the wide file
# calls. Wine takes the Unix arguments in the locale's character set: one
# that is UTF-8 and installed everywhere.
drive_c=$(winepath -u 'C:\' 2>/dev/null)
folder="$drive_c/trial-$$/Łódź"
mkdir -p "$folder"
trap 'cd / && rm -rf "$work" "$drive_c/trial-$$"' EXIT
printf '0000-00-00 José & Ana\r\n' >"$folder/dravone.txt"
list="C:\\trial-$$\\Łódź\\dravone.txt"
summary="$list: 1 line read, 1 reminder, 1 finding"
unicode() { LC_ALL=C.UTF-8 timeout 60 "$@" </dev/null; }
unicode wine "$DRAVONE_CHECK_EXE" "$list" >out 2>err || true
grep -qxF "$summary" out || fail "list in Łódź: $(cat out err)"
# In a console whose code page is 852 (Central European): through a pipe
# to `more`, and redirected to a file, the bytes are the console's, so
# `more` shows them right and the file reads back right in that code page.
# (`script` gives Wine a terminal, so the program runs in a console.)
exe=$(winepath -w "$DRAVONE_CHECK_EXE" 2>/dev/null)
in_console() {
  unicode script -qec "wine cmd /c 'chcp 852 >nul & $1'" /dev/null |
    sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g; s/\r//g' >out
}
in_console "$exe $list | more"
grep -qxF "$summary" out || fail "through more: $(cat -v out)"
grep -qF 'José' out || fail "through more, the text: $(cat -v out)"
in_console "$exe $list > C:\\trial-$$\\out.txt"
iconv -f CP852 -t UTF-8 "$drive_c/trial-$$/out.txt" >read_back ||
  fail "the file is not in code page 852"
grep -qxF "$summary" read_back || fail "redirected: $(cat -v read_back)"
grep -qF 'José' read_back || fail "redirected, the text: $(cat -v read_back)"

# Started where there is no list: it names the one in Documents, where
# Dravone starts at login, when there is one there, and only then.
documents="$(wine cmd /c echo %USERPROFILE% </dev/null 2>/dev/null |
  tr -d '\r')\\Documents"
documents_list=$(winepath -u "$documents\\dravone.txt" 2>/dev/null)
[ ! -e "$documents_list" ] || fail "the session's Documents holds a list"
trap 'cd / && rm -rf "$work" "$drive_c/trial-$$" "$documents_list"' EXIT
mkdir "$work/empty"
cd "$work/empty"
no_list='dravone-check: dravone.txt: não é possível ler a lista: o ficheiro não existe (erro 2)'
check
[ "$status" -eq 2 ] || fail "no list: exit status $status, expected 2"
printf '%s\n' "$no_list" >expected
diff -u expected err >&2 || fail "no list here nor in Documents: $(cat err)"
printf '0000-00-00 Bom dia\r\n' >"$documents_list"
check
[ "$status" -eq 2 ] || fail "no list: exit status $status, expected 2"
printf '%s\n' "$no_list" "dravone-check: ao iniciar sessão, o Dravone começa \
na pasta Documentos, cuja lista é $documents\\dravone.txt; para a verificar: \
dravone-check \"$documents\\dravone.txt\"" >expected
diff -u expected err >&2 || fail "the list in Documents is not named"
rm "$documents_list"
cd "$work"

echo "dravone-check.exe reports as on Linux"
