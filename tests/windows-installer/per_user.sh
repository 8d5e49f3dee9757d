#!/bin/sh
# The installer under Wine, run silently as a user would, with no switch:
# it installs for that user alone, under their local programs folder, with
# an uninstall entry in their own registry hive and none for the machine, a
# Startup shortcut and a Start menu folder with "Dravone", "Editar
# lembretes" and "Verificar lembretes", each starting dravone-start.exe in
# no folder of its own, and showing its icon, the setup's; and the first
# list in Documents: a welcome dated the day of installing and the yearly
# holidays. The first start through the Startup shortcut, as at login,
# shows the welcome alone and writes its record in Documents only; the
# next day's, the last-run report alone. The edit entry opens the list in
# Notepad; the check entry reports on it in a console.
# The setup, the programs and the checker say who made them and which
# version they are; the setup asks for no administrator (asInvoker).
# Installing again over an older program and a list the user has edited
# replaces the program and keeps the list, the record and one entry; over a
# newer version, silently, it refuses with code 3 and changes nothing.
# Uninstalling removes the program, a record a start from its folder left
# there, every shortcut and the entry, and leaves the user's list and
# last-run record as they were. /D= puts the program where it says.
# Installed by hand, the first page offers both modes with this user's
# ticked, and the last page says where the list is and opens it in Notepad;
# an update says from which version. Pictures of each page in
# $SCREENSHOT_DIR. Needs a session of tests/wine/session.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../wine/lib.sh"
. "$here/lib.sh"
use_mode current

resources "$setup_win" >setup_resources.txt
cat >expected_resources.txt <<EOF
ProductName=Dravone
ProductVersion=$version
CompanyName=Software Quarnel
LegalCopyright=© 2026 Software Quarnel
FileDescription=Instalação do Dravone
OriginalFilename=dravone-setup.exe
run level asInvoker
EOF
diff -u expected_resources.txt setup_resources.txt >&2 ||
  fail "the setup's version information or run level differ"
expect_icon "$setup_win"

[ ! -e "$documents/dravone.txt" ] || fail "the session's Documents is not empty"
install_silently /S
[ "$code" -eq 0 ] || fail "the installer ended with $code"
expect_installed
expect_first_list "$install_day" "$documents_win"
for program in dravone.exe dravone-check.exe dravone-start.exe; do
  resources "$install_win\\$program" >program_resources.txt
  grep -qxF 'LegalCopyright=© 2026 Software Quarnel' program_resources.txt ||
    fail "$program has no copyright notice: $(cat program_resources.txt)"
done

# The first login, on the day of installing: the welcome, whose box has no
# icon of its own (the taskbar shows the generic one), then nothing.
start_through "$shortcut_win" "$install_day 10:00:00"
close_box dravone "$shots/windows-welcome.png"
grep -qF "$welcome" box_text.txt &&
  grep -qF "$documents_win\\dravone.txt" box_text.txt ||
  fail "the first start shows no welcome naming the list: $(cat box_text.txt)"
expect_line 'window_icon none'
expect_exit 0
expect_file "$documents/dravone.tim" '2024 5 17\r\n'
no_record_but_in "$documents"
# The next day's: the last-run report, and no welcome.
start_through "$shortcut_win" '2024-05-18 10:00:00'
close_box dravone
expect_text " *** Software Quarnel ***
 Este programa foi antes executado em: 2024-5-17- às 0:0:0:0"
expect_exit 0
expect_file "$documents/dravone.tim" '2024 5 18 10 0 0 0\r\n'

wine start "$start_menu_win\\Editar lembretes.lnk" </dev/null >/dev/null 2>&1 ||
  fail "cannot start the edit entry"
list_in_notepad "the edit entry" "$welcome"
# The checker in the user's language: Wine's follows the locale.
check_entry 'dravone.txt: 11 linhas lidas'

# Over an older install and a list the user has edited.
printf '2024-12-25 Natal\r\n' >"$documents/dravone.txt"
keep_user_files
printf 'older\r\n' >"$install/dravone.exe"
install_silently /S
[ "$code" -eq 0 ] || fail "the upgrade ended with $code"
expect_installed
user_files_kept

# Under a newer version, silently: refused, nothing changed.
set_entry HKCU DisplayVersion 99.0
printf 'newer\r\n' >"$install/dravone.exe"
install_silently /S
[ "$code" -eq 3 ] || fail "the setup over a newer version ended with $code"
expect_file "$install/dravone.exe" 'newer\r\n'
entry_values HKCU | grep -qxF 'DisplayVersion|REG_SZ|99.0' ||
  fail "the setup over a newer version changed its entry"

# What a start from the program's folder leaves beside it.
printf '2024 5 17\r\n' >"$install/dravone.tim"
uninstall_dravone
user_files_kept
[ -z "$(entry_values HKLM)" ] || fail "an uninstall entry is left under HKLM"

# Where /D= says, its folder's name unquoted to the end of the line, as
# NSIS takes it: typed in a command prompt, which passes it on as it is.
printf '"%s" /S /D=C:\\Os meus programas\\Dravone\r\n' "$setup_win" \
  >"$(winepath -u 'C:\install.cmd' </dev/null)"
wine cmd /c 'C:\install.cmd' </dev/null >/dev/null 2>&1 ||
  fail "the install with /D= failed"
install_in 'C:\Os meus programas\Dravone'
expect_installed
uninstall_dravone
use_mode current

# By hand, through its pages: this user's mode and the folder as offered,
# then the last page, whose box to open the list is ticked.
install_by_hand
page_shows 'Instalar apenas para si'
import -window "$box_id" "$shots/windows-installer-mode-page.png"
grep -q '^buttons .*Instalar para todos os utilizadores' box.txt ||
  fail "the first page offers no install for all users: $(cat box.txt)"
xdotool windowfocus --sync "$box_id" key Return
page_shows 'Escolha a pasta'
import -window "$box_id" "$shots/windows-installer-folder-page.png"
grep -qF "$install_win" box.txt ||
  fail "the folder offered is not $install_win: $(cat box.txt)"
xdotool windowfocus --sync "$box_id" key Return
page_shows 'Instalação concluída'
import -window "$box_id" "$shots/windows-installer-progress-page.png"
xdotool windowfocus --sync "$box_id" key Return
page_shows 'O Dravone está instalado'
import -window "$box_id" "$shots/windows-installer-last-page.png"
grep -qF 'começa sempre que inicia sessão no Windows' box.txt &&
  grep -qF "$documents_win\\dravone.txt" box.txt ||
  fail "the last page does not say when Dravone starts and where the list is"
grep -q '^buttons .*Abrir agora a lista no Bloco de Notas' box.txt ||
  fail "the last page has no box to open the list: $(grep '^buttons' box.txt)"
xdotool windowfocus --sync "$box_id" key Return
list_in_notepad "the last page" 'Natal'
wait "$setup_pid" || fail "the installer by hand failed"
expect_installed
user_files_kept

# By hand over an older version: an update, from that version.
set_entry HKCU DisplayVersion 0.9
install_by_hand
page_shows 'Instalar apenas para si'
xdotool windowfocus --sync "$box_id" key Return
page_shows "atualizado da versão 0.9 para a versão $version"
import -window "$box_id" "$shots/windows-installer-update-folder-page.png"
xdotool windowfocus --sync "$box_id" key Return
page_shows 'Instalação concluída'
xdotool windowfocus --sync "$box_id" key Return
page_shows "foi atualizado da versão 0.9 para a versão $version"
import -window "$box_id" "$shots/windows-installer-update-last-page.png"
xdotool windowfocus --sync "$box_id" key Return
list_in_notepad "the last page of the update" 'Natal'
wait "$setup_pid" || fail "the update by hand failed"
expect_installed
user_files_kept
uninstall_dravone
