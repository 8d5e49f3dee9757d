# Shared by the end-to-end tests: run the real program in a scratch folder
# and compare what it did.
set -u

DRAVONE=${DRAVONE:?set DRAVONE to the program under test}
failures=0
# frozen-clock DATE COMMAND...: COMMAND with its wall clock stopped at DATE.
frozen_clock=$(cd "$(dirname "$0")/../support" && pwd)/frozen-clock
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
# One library for every run of the test, built here when the build gave
# none (ctest without its preset): built per run, the compiler would count
# against a run's memory limit.
# Runs as another user load it too.
if [ -z "${FROZEN_CLOCK_LIB:-}" ]; then
  chmod 711 "$scratch" && mkdir -m 755 "$scratch/.clock" &&
    "$frozen_clock" --build "$scratch/.clock/frozen_clock.so" || exit 1
  export FROZEN_CLOCK_LIB=$scratch/.clock/frozen_clock.so
fi

# The program's texts as plain mode writes them, stated once for every
# test. plain_alert TEXT MOMENT: an alert; plain_report WHEN: the report of
# the last run; usage_title: the first line of the help on the list.
plain_alert() {
  printf '[dravone]\n *** Software Quarnel ***\n Tem a seguinte mensagem:\n\n%s\n\n       Avisado em: \n%s\n\n' "$1" "$2"
}
plain_report() {
  printf '[dravone]\n *** Software Quarnel ***\n Este programa foi antes executado em: %s' "$1"
}
usage_title='********* Software Quarnel *********'

# Plain mode: no display, no terminal.
unset DISPLAY WAYLAND_DISPLAY
export LC_ALL=C TZ=UTC

# run DATE [ARG...]: starts $PROGRAM (default $DRAVONE) on a frozen clock; sets $output
# (standard output without BEL bytes), $bells and $status.
run() {
  local date=$1
  shift
  local raw
  raw=$("$frozen_clock" "$date" "${PROGRAM:-$DRAVONE}" "$@" </dev/null; echo "~$?")
  status=${raw##*~}
  raw=${raw%~*}
  bells=$(printf '%s' "$raw" | tr -cd '\a' | wc -c)
  output=$(printf '%s' "$raw" | tr -d '\a')
}

expect() {
  local what=$1 actual=$2 expected=$3
  if [ "$actual" != "$expected" ]; then
    printf 'FAIL %s\n  expected: %q\n  actual:   %q\n' "$what" "$expected" "$actual"
    failures=$((failures + 1))
  fi
}

# The file's bytes, with CR shown as \r.
bytes() { sed 's/\r/\\r/g' "$1" 2>/dev/null || echo "<missing>"; }

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}
