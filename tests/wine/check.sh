#!/bin/sh
# dravone-check.exe on the fixture list with one line of each finding: the
# same report as on Linux, in the user's language (the session's is
# Portuguese), a day's reminders, and a list it cannot read. It opens no
# window and reads no input.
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
echo "dravone-check.exe reports as on Linux"
