#!/bin/bash
# `make install`: what lands where under PREFIX, DESTDIR and AUTOSTART_DIR,
# the program byte for byte as built and still passing its own check there,
# the login entry naming the installed program, the list checker beside it,
# and manual pages that groff reads without a warning.
# Usage: install_test.sh BUILT_PROGRAM
repo=$(cd "$(dirname "$0")/../.." && pwd)
built=$(realpath "$1")
DRAVONE=unset
. "$repo/tests/e2e/lib.sh"

# make_install NAME MAKE-VARIABLE...: `make install` into $scratch/NAME.
make_install() {
  local stage=$scratch/$1
  shift
  make -s -C "$repo" install DESTDIR="$stage" "$@" >"$scratch/make.log" 2>&1 ||
    { cat "$scratch/make.log"; expect "make install $*" failed succeeded; }
}

# Every file under a stage, relative to it.
files() { (cd "$scratch/$1" && find . -type f | sed 's|^\./||' | sort); }

entry_line() { sed -n "s/^$2=//p" "$1"; }

# A per-user install: default PREFIX, the entry in the user's own folder.
make_install user AUTOSTART_DIR=/home/ana/.config/autostart
expect "per-user install files" "$(files user)" "$(printf '%s\n' \
  home/ana/.config/autostart/dravone.desktop \
  usr/local/bin/dravone \
  usr/local/bin/dravone-check \
  usr/local/lib/dravone/libdravone-gtk.so \
  usr/local/share/doc/dravone/README.md \
  usr/local/share/doc/dravone/copyright \
  usr/local/share/doc/dravone/dravone.txt \
  usr/local/share/man/man1/dravone-check.1.gz \
  usr/local/share/man/man1/dravone.1.gz \
  usr/local/share/man/pt/man1/dravone-check.1.gz \
  usr/local/share/man/pt/man1/dravone.1.gz)"
expect "per-user entry command" \
  "$(entry_line "$scratch/user/home/ana/.config/autostart/dravone.desktop" Exec)" \
  "sh -c \"cd && if test -f dravone.txt; then exec '/usr/local/bin/dravone'; fi\""

# The layout of the Debian package, from `make install`.
make_install system PREFIX=/usr
stage=$scratch/system
expect "system install files" "$(files system)" "$(printf '%s\n' \
  etc/xdg/autostart/dravone.desktop \
  usr/bin/dravone \
  usr/bin/dravone-check \
  usr/lib/dravone/libdravone-gtk.so \
  usr/share/doc/dravone/README.md \
  usr/share/doc/dravone/copyright \
  usr/share/doc/dravone/dravone.txt \
  usr/share/man/man1/dravone-check.1.gz \
  usr/share/man/man1/dravone.1.gz \
  usr/share/man/pt/man1/dravone-check.1.gz \
  usr/share/man/pt/man1/dravone.1.gz)"
cmp -s "$built" "$stage/usr/bin/dravone"
expect "installed program is the built one" "$?" 0
expect "example list" "$(cmp "$repo/examples/dravone.txt" \
  "$stage/usr/share/doc/dravone/dravone.txt" && echo same)" same

entry=$stage/etc/xdg/autostart/dravone.desktop
expect "entry is valid" "$(desktop-file-validate "$entry" 2>&1; echo "~$?")" "~0"
expect "entry command" "$(entry_line "$entry" Exec)" \
  "sh -c \"cd && if test -f dravone.txt; then exec '/usr/bin/dravone'; fi\""
expect "entry TryExec" "$(entry_line "$entry" TryExec)" /usr/bin/dravone

for page in man1/dravone.1.gz pt/man1/dravone.1.gz man1/dravone-check.1.gz \
  pt/man1/dravone-check.1.gz; do
  expect "groff warnings in $page" \
    "$(LC_ALL=C.UTF-8 man --warnings -l "$stage/usr/share/man/$page" 2>&1 \
      >/dev/null; echo "~$?")" "~0"
done

# The integrity check passes where it was installed.
mkdir run && cd run || exit 1
printf '0000-00-00 Instalado\r\n' >dravone.txt
PROGRAM=$stage/usr/bin/dravone run '2024-05-17 08:00:00' n
expect "installed program status" "$status" 0
expect "installed program output" "$output" "$(plain_alert Instalado '05/17/24 08:00:00')"
PROGRAM=$stage/usr/bin/dravone-check run '2024-05-17 08:00:00'
expect "installed checker status" "$status" 0
expect "installed checker output" "$output" \
  'dravone.txt: 1 line read, 1 reminder, 0 findings'

finish
