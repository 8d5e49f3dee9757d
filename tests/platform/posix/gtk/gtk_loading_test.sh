#!/bin/bash
# The GTK module is opened only when the first beep or box is due, looked
# for beside the program and then in ../lib/dravone, and the program falls
# back to plain boxes when it is missing or opens no display.
# Usage: gtk_loading_test.sh PROGRAM MODULE
set -euo pipefail
program=$1
module=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A display no server answers: GTK is loaded but cannot open it.
export DISPLAY=:31999
unset WAYLAND_DISPLAY

# Runs $1 in $scratch/run with the reminder line $2 under strace; sets
# code, and leaves the opened files in run/opened.
run() {
  mkdir -p "$scratch/run"
  cd "$scratch/run"
  rm -f dravone.tim
  printf '%s\r\n' "$2" >dravone.txt
  code=0
  strace -f -qq -e trace=openat,open -o opened "$1" n \
    </dev/null >stdout 2>stderr || code=$?
  grep -q 'dravone\.txt' opened || fail "strace saw no file opened"
}

toolkit='gtk|gdk|glib|gobject|pango|cairo|libX11'

# A start that shows nothing opens no toolkit library.
run "$program" '1999-01-01 never'
[ "$code" -eq 0 ] || fail "silent start: exit code $code"
[ ! -s stdout ] || fail "silent start wrote: $(cat stdout)"
if grep -E "$toolkit" opened; then fail "silent start opened the toolkit"; fi

# A box is due: the module beside the program is loaded, finds no display,
# and the box falls back to plain text.
run "$program" '0000-00-00 caixa'
[ "$code" -eq 0 ] || fail "exit code $code"
grep -E "libdravone-gtk\.so\", O_RDONLY\|O_CLOEXEC\) = [0-9]" opened >/dev/null ||
  fail "the module was not loaded"
grep -q caixa stdout || fail "no plain box: $(cat stdout)"

# Installed as bin/dravone and lib/dravone/libdravone-gtk.so.
mkdir -p "$scratch/prefix/bin" "$scratch/prefix/lib/dravone"
cp "$program" "$scratch/prefix/bin/dravone"
cp "$module" "$scratch/prefix/lib/dravone/"
run "$scratch/prefix/bin/dravone" '0000-00-00 caixa'
[ "$code" -eq 0 ] || fail "installed: exit code $code"
grep -E "bin/\.\./lib/dravone/libdravone-gtk\.so\", .*\) = [0-9]" opened \
  >/dev/null || fail "the installed module was not loaded"
grep -q caixa stdout || fail "installed: no plain box"

# No module at all: the same plain box, and not a word about it.
rm "$scratch/prefix/lib/dravone/libdravone-gtk.so"
run "$scratch/prefix/bin/dravone" '0000-00-00 caixa'
[ "$code" -eq 0 ] || fail "no module: exit code $code"
grep -q caixa stdout || fail "no module: no plain box"
[ ! -s stderr ] || fail "no module: $(cat stderr)"
echo "PASS"
