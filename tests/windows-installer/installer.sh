#!/bin/sh
# The installer under Wine, run silently as an administrator would: it puts
# the program under Program Files, a Startup shortcut that starts it in
# Documents, and the example list there when the user has none. A start
# through the shortcut, as at login, works on that list. Uninstalling
# removes the program and the shortcut and leaves the user's list and
# last-run record as they were; installing again over a list the user has
# edited keeps it. Needs a session of tests/wine/session.
. "$(dirname "$0")/../wine/lib.sh"

: "${SETUP:?path of dravone-setup.exe}"
: "${SHELL_PROBE:?path of shell_probe.exe}"
: "${EXAMPLE_LIST:?path of the example list}"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dravone'

wine "$SHELL_PROBE" folders </dev/null >folders.txt 2>/dev/null ||
  fail "cannot ask the shell for its folders"
documents_win=$(sed -n 1p folders.txt)
shortcut_win="$(sed -n 2p folders.txt)\\Dravone.lnk"
install_win="$(sed -n 3p folders.txt)\\Dravone"
documents=$(winepath -u "$documents_win" </dev/null)
shortcut=$(winepath -u "$shortcut_win" </dev/null)
install=$(winepath -u "$install_win" </dev/null)

install_dravone() {
  wine "$SETUP" /S </dev/null >/dev/null 2>&1 || fail "the installer failed"
  cmp -s "$DRAVONE_EXE" "$install/dravone.exe" ||
    fail "the installed dravone.exe is not the build's"
  wine "$SHELL_PROBE" link "$shortcut_win" </dev/null >link.txt 2>/dev/null ||
    fail "no shortcut $shortcut_win"
  printf '%s\n' "$install_win\\dravone.exe" "$documents_win" "" \
    >expected_link.txt
  diff -u expected_link.txt link.txt >&2 ||
    fail "shortcut: target, working folder or arguments differ"
  wine reg query "$uninstall_key" /v UninstallString </dev/null \
    >registry.txt 2>&1 || true
  grep -qF "\"$install_win\\uninstall.exe\"" registry.txt ||
    fail "no uninstaller registered: $(cat registry.txt)"
}

# As from the Control Panel: the uninstaller runs a copy of itself from the
# temporary folder and returns at once; removing its registry key is the
# copy's last step.
uninstall_dravone() {
  wine "$install_win\\uninstall.exe" /S </dev/null >/dev/null 2>&1 ||
    fail "the uninstaller failed"
  tries=0
  while wine reg query "$uninstall_key" </dev/null >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "the uninstaller did not finish"
    sleep 0.2
  done
  [ ! -e "$install" ] || fail "left in $install_win: $(ls -A "$install")"
  [ ! -e "$shortcut" ] || fail "the Startup shortcut is still there"
}

# keep_user_files: saves the user's files; user_files_kept: they are intact.
keep_user_files() {
  cp "$documents/dravone.txt" kept.txt
  cp "$documents/dravone.tim" kept.tim
}
user_files_kept() {
  cmp -s kept.txt "$documents/dravone.txt" || fail "the user's list changed"
  cmp -s kept.tim "$documents/dravone.tim" || fail "the user's record changed"
}

[ ! -e "$documents/dravone.txt" ] || fail "the session's Documents is not empty"
install_dravone
cmp -s "$EXAMPLE_LIST" "$documents/dravone.txt" ||
  fail "Documents has no copy of the example list"

NO_FAKE_STAT=1 DONT_FAKE_MONOTONIC=1 timeout 60 \
  faketime -f '2024-05-17 10:00:00' wine start /wait "$shortcut_win" \
  </dev/null >/dev/null 2>&1 &
program_pid=$!
close_box dravone
grep -qF 'Bom dia! Este lembrete aparece todos os dias.' box_text.txt ||
  fail "the start through the shortcut did not read the example list"
expect_exit 0
expect_file "$documents/dravone.tim" '2024 5 17\r\n'

keep_user_files
uninstall_dravone
user_files_kept

printf '2024-12-25 Natal\r\n' >"$documents/dravone.txt"
keep_user_files
install_dravone
user_files_kept
uninstall_dravone
user_files_kept
