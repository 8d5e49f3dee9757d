#!/bin/sh
# The installer under Wine with /AllUsers, silently, as an administrator
# installs for every account: the program under Program Files, the
# uninstall entry under HKLM and none in the user's hive, the Startup
# shortcut and the Start menu folder in the folders of all users. Each
# account starts it in its own Documents, with its own list and record: the
# administrator's and a second account's (Wine has one account: the second
# is a process with that account's profile, as its shell would be), and
# "Editar lembretes" opens the second account's own list. The command
# Windows runs at each account's next login gives an account without a list
# the example list.
# The setup run again with no switch updates it. Over this install, the
# setup for the user alone says what it found and does not install; Cancel
# then asks before it quits. An install for all users over the
# administrator's own replaces it, keeping their list.
# Uninstalling removes the program, every shortcut, the entry and the
# first-login command, and leaves both accounts' lists and records. Needs a
# session of tests/wine/session.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../wine/lib.sh"
. "$here/lib.sh"
use_mode all

wine "$SETUP" /S /AllUsers </dev/null >/dev/null 2>&1 ||
  fail "the installer failed"
expect_installed
cmp -s "$EXAMPLE_LIST" "$documents/dravone.txt" ||
  fail "the administrator's Documents has no copy of the example list"

# A second account, with a list of its own.
second_profile_win='C:\users\segunda'
second=$(winepath -u "$second_profile_win\\Documents" </dev/null)
mkdir -p "$second"
printf '0000-00-00 Lista da segunda conta\r\n' >"$second/dravone.txt"

start_through "$shortcut_win"
shows_reminder "$everyday"
expect_file "$documents/dravone.tim" '2024 5 17\r\n'
start_through "$shortcut_win" "$second_profile_win"
shows_reminder 'Lista da segunda conta'
expect_file "$second/dravone.tim" '2024 5 17\r\n'
public=$(winepath -u 'C:\users\Public\Documents' </dev/null)
[ ! -e "$public/dravone.tim" ] || fail "a start wrote its record in Public"
start_through "$start_menu_win\\Editar lembretes.lnk" "$second_profile_win"
list_in_notepad "the edit entry, second account" 'Lista da segunda conta'
wait "$program_pid" || true
program_pid=

# What Windows runs once for each account at its next login gives an
# account without a list the example, and leaves the second's list alone.
stub=$(wine reg query \
  'HKLM\Software\Microsoft\Active Setup\Installed Components\Dravone' \
  /v StubPath </dev/null 2>/dev/null | tr -d '\r' |
  sed -n 's/^    StubPath    REG_SZ    //p')
[ -n "$stub" ] || fail "nothing runs at the other accounts' first login"
third_profile_win='C:\users\terceira'
third=$(winepath -u "$third_profile_win\\Documents" </dev/null)
mkdir -p "$third"
cp "$second/dravone.txt" second_list.txt
for profile in "$third_profile_win" "$second_profile_win"; do
  as_account "$profile" "$stub"
  wine cmd /c 'C:\account.cmd' </dev/null >/dev/null 2>&1 ||
    fail "the first-login command failed for $profile"
done
cmp -s "$EXAMPLE_LIST" "$third/dravone.txt" ||
  fail "an account without a list does not get the example"
cmp -s second_list.txt "$second/dravone.txt" ||
  fail "the first-login command changed the second account's list"

# Again with no switch, as an administrator: the install for all users is
# updated in place.
wine "$SETUP" /S </dev/null >/dev/null 2>&1 || fail "the upgrade failed"
expect_installed

# For the user alone, over the install for all users, silently: refused.
code=0
wine "$SETUP" /S /CurrentUser </dev/null >/dev/null 2>&1 || code=$?
[ "$code" -eq 2 ] || fail "the setup for the user alone ended with $code"
[ -z "$(entry_values HKCU)" ] || fail "the setup for the user alone installed"
# By hand: leaving the first page, it says what it found, and the page
# stays; Cancel asks first.
wine "$SETUP" /CurrentUser </dev/null >/dev/null 2>&1 &
setup_pid=$!
page_shows 'Instalar apenas para si'
xdotool windowfocus --sync "$box_id" key Return
page_shows 'já está instalado para todos os utilizadores'
import -window "$box_id" "$shots/windows-installer-found-all-users.png"
grep -qF "$install_win" box.txt ||
  fail "the setup does not say where it found Dravone: $(cat box.txt)"
xdotool windowfocus --sync "$box_id" key Return
page_shows 'Instalar apenas para si'
xdotool windowfocus --sync "$box_id" key Escape
page_shows 'Quer mesmo cancelar a instalação do Dravone?'
import -window "$box_id" "$shots/windows-installer-cancel.png"
xdotool windowfocus --sync "$box_id" key s
wait "$setup_pid" || true
[ -z "$(entry_values HKCU)" ] || fail "the setup for the user alone installed"
expect_installed

keep_user_files
cp "$second/dravone.txt" second_kept.txt
uninstall_dravone
user_files_kept
! wine reg query \
  'HKLM\Software\Microsoft\Active Setup\Installed Components\Dravone' \
  </dev/null >/dev/null 2>&1 || fail "the first-login command is left"
cmp -s second_kept.txt "$second/dravone.txt" &&
  [ -e "$second/dravone.tim" ] || fail "the second account's files changed"

# Over the administrator's own install: it goes, with its shortcuts.
use_mode current
wine "$SETUP" /S </dev/null >/dev/null 2>&1 || fail "the installer failed"
own_install=$install own_shortcut=$shortcut own_start_menu=$start_menu
use_mode all
wine "$SETUP" /S /AllUsers </dev/null >/dev/null 2>&1 ||
  fail "the install for all users over the user's own failed"
expect_installed
[ ! -e "$own_install" ] && [ ! -e "$own_shortcut" ] &&
  [ ! -e "$own_start_menu" ] || fail "the user's own install is left"
user_files_kept
uninstall_dravone
user_files_kept
