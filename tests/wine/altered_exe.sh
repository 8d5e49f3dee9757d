#!/bin/sh
# A program file changed after the build says so and ends before it
# touches any file.
. "$(dirname "$0")/lib.sh"

cp "$DRAVONE_EXE" dravone.exe
# One letter of the DOS stub's message: harmless to Windows, not to the hash.
offset=$(grep -abo 'cannot be run' dravone.exe | head -n 1 | cut -d: -f1)
[ -n "$offset" ] || fail "no DOS stub message in the program"
printf 'C' | dd of=dravone.exe bs=1 seek="$offset" conv=notrunc 2>/dev/null
DRAVONE_EXE=$work/dravone.exe

printf '0000-00-00 Todos os dias\r\n' >dravone.txt
start_dravone '2024-05-17 10:00:00'
close_box dravone
expect_text " *** Software Quarnel ***
 O programa foi alterado."
expect_exit 1
[ ! -e dravone.tim ] || fail "the altered program wrote dravone.tim"
