#!/bin/sh
# The installer under Wine for every account. Without an administrator's
# rights (as an administrator's programs start), /AllUsers makes the setup
# start itself again through "runas", with the same switches, asking
# Windows for an approval; Wine gives none, and the setup says so and
# installs nothing (silently: code 4); by hand the first page stays.
# With the rights, silently, as an administrator installs for every
# account: the program under Program Files, the uninstall entry under HKLM
# and none in the user's hive, the Startup shortcut and the Start menu
# folder in the folders of all users. Each account starts it in its own
# Documents, with its own list and record: the administrator's and a
# second account's, and "Editar lembretes" opens the second account's own
# list. The command Windows runs at each account's next login gives an
# account without a list the first list, dated that day.
# The setup run again with no switch updates it. Over this install, the
# setup for the user alone says what it found and does not install; Cancel
# then asks before it quits. An install for all users over the
# administrator's own replaces it, keeping their list; /D= puts it where
# it says.
# Its uninstaller without the rights asks for them too, and removes
# nothing without. Uninstalling removes the program, every shortcut, the
# entry and the first-login command, and leaves both accounts' lists and
# records. Needs a session of tests/wine/session.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../wine/lib.sh"
. "$here/lib.sh"
use_mode all

# Without the rights, silently: the request is made, as the trace of
# Wine's shell shows, and refused.
code=0
WINEDEBUG=trace+exec wine "$SHELL_PROBE" limited \
  "\"$setup_win\" /S /AllUsers" </dev/null >/dev/null 2>trace.txt || code=$?
[ "$code" -eq 4 ] || fail "the setup without an approval ended with $code"
grep -F 'SHELL_execute ' trace.txt | grep -F 'verb=L"runas"' |
  grep -F "parm=L\"/AllUsers /RunAs /S\"" | grep -qiF 'dravone-setup.exe' ||
  fail "the setup did not ask for an approval: $(grep -F SHELL_execute trace.txt)"
[ -z "$(entry_values HKLM)$(entry_values HKCU)" ] ||
  fail "the setup installed without an approval"
# By hand: the first page stays, after a plain word of why.
wine "$SHELL_PROBE" limited "\"$setup_win\" /AllUsers" </dev/null \
  >/dev/null 2>&1 &
setup_pid=$!
page_shows 'Instalar para todos os utilizadores'
xdotool windowfocus --sync "$box_id" key Return
page_shows 'aprovação de um administrador, e não a teve'
import -window "$box_id" "$shots/windows-installer-no-approval.png"
xdotool windowfocus --sync "$box_id" key Return
page_shows 'Escolha para quem instalar o Dravone'
xdotool windowfocus --sync "$box_id" key Escape
page_shows 'Quer mesmo cancelar a instalação do Dravone?'
xdotool windowfocus --sync "$box_id" key s
wait "$setup_pid" || true
[ -z "$(entry_values HKLM)$(entry_values HKCU)" ] ||
  fail "the setup installed without an approval"

install_silently /S /AllUsers
[ "$code" -eq 0 ] || fail "the installer ended with $code"
expect_installed
expect_first_list "$install_day" "$documents_win"

# A second account, with a list of its own.
second_win='C:\users\segunda\Documents'
second=$(winepath -u "$second_win" </dev/null)
mkdir -p "$second"
printf '0000-00-00 Lista da segunda conta\r\n' >"$second/dravone.txt"

start_through "$shortcut_win" "$install_day 10:00:00"
shows_reminder "$welcome"
expect_file "$documents/dravone.tim" '2024 5 17\r\n'
set_documents "$second_win"
start_through "$shortcut_win" "$install_day 10:00:00"
shows_reminder 'Lista da segunda conta'
expect_file "$second/dravone.tim" '2024 5 17\r\n'
public=$(winepath -u 'C:\users\Public\Documents' </dev/null)
[ ! -e "$public/dravone.tim" ] || fail "a start wrote its record in Public"
wine start "$start_menu_win\\Editar lembretes.lnk" </dev/null >/dev/null 2>&1 ||
  fail "cannot start the edit entry"
list_in_notepad "the edit entry, second account" 'Lista da segunda conta'

# What Windows runs once for each account at its next login gives an
# account without a list its first list, dated that day, and leaves the
# second's list alone.
stub=$(wine reg query \
  'HKLM\Software\Microsoft\Active Setup\Installed Components\Dravone' \
  /v StubPath </dev/null 2>/dev/null | tr -d '\r' |
  sed -n 's/^    StubPath    REG_SZ    //p')
[ "$stub" = "\"$install_win\\dravone-start.exe\" welcome" ] ||
  fail "the first-login command is \"$stub\""
third_win='C:\users\terceira\Documents'
mkdir -p "$(winepath -u "$third_win" </dev/null)"
cp "$second/dravone.txt" second_list.txt
printf '%s\r\n' "$stub" >"$(winepath -u 'C:\first-login.cmd' </dev/null)"
for account in "$third_win" "$second_win"; do
  set_documents "$account"
  timeout 60 "$frozen_clock" '2024-06-01 08:00:00' \
    wine cmd /c 'C:\first-login.cmd' </dev/null >/dev/null 2>&1 ||
    fail "the first-login command failed for $account"
done
expect_first_list 2024-06-01 "$third_win"
cmp -s second_list.txt "$second/dravone.txt" ||
  fail "the first-login command changed the second account's list"
set_documents "$original_documents"

# Again with no switch, as an administrator: the install for all users is
# updated in place.
install_silently /S
[ "$code" -eq 0 ] || fail "the upgrade ended with $code"
expect_installed

# For the user alone, over the install for all users, silently: refused.
install_silently /S /CurrentUser
[ "$code" -eq 2 ] || fail "the setup for the user alone ended with $code"
[ -z "$(entry_values HKCU)" ] || fail "the setup for the user alone installed"
# By hand: leaving the first page, it says what it found, and the page
# stays; Cancel asks first.
install_by_hand /CurrentUser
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

# Its uninstaller, without the rights, asks for them too, and stays. Run
# in place (_?=), as the copy it makes of itself runs.
code=0
WINEDEBUG=trace+exec wine "$SHELL_PROBE" limited \
  "\"$install_win\\uninstall.exe\" /S _?=$install_win" </dev/null >/dev/null \
  2>trace.txt || code=$?
[ "$code" -eq 4 ] || fail "the uninstaller without an approval ended with $code"
grep -F 'SHELL_execute ' trace.txt | grep -F 'verb=L"runas"' |
  grep -qF "parm=L\"/RunAs /S _?=" ||
  fail "the uninstaller did not ask for an approval"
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
install_silently /S
[ "$code" -eq 0 ] || fail "the installer ended with $code"
own_install=$install own_shortcut=$shortcut own_start_menu=$start_menu
use_mode all
install_silently /S /AllUsers
[ "$code" -eq 0 ] || fail "the install for all users over the user's own failed"
expect_installed
[ ! -e "$own_install" ] && [ ! -e "$own_shortcut" ] &&
  [ ! -e "$own_start_menu" ] || fail "the user's own install is left"
user_files_kept
uninstall_dravone
user_files_kept

# Where /D= says.
install_silently /S /AllUsers '/D=C:\Aplicacoes\Dravone'
[ "$code" -eq 0 ] || fail "the install with /D= ended with $code"
install_in 'C:\Aplicacoes\Dravone'
expect_installed
uninstall_dravone
