#!/bin/sh
# The installer under Wine, run silently as a user would, with no switch:
# it installs for that user alone, under their local programs folder, with
# an uninstall entry in their own registry hive and none for the machine, a
# Startup shortcut that starts the program in their Documents, a Start menu
# folder with "Dravone" (the program, in Documents), "Editar lembretes" (the
# list in Notepad) and "Verificar lembretes" (the list checker in a
# console), and the example list in Documents when the user has none. A
# start through the Startup shortcut, as at login, works on that list; the
# edit entry opens it in Notepad; the check entry's command reports on it.
# The setup, the program and the checker say who made them and which
# version they are; the setup asks for no administrator.
# Installing again over an older program and a list the user has edited
# replaces the program and keeps the list, the record and one entry.
# Uninstalling removes the program, a record a start from its folder left
# there, every shortcut and the entry, and leaves the user's list and
# last-run record as they were.
# Installed by hand, the first page offers both modes with this user's
# ticked, and the last page says where the list is and opens it in Notepad
# (screenshot in $SCREENSHOT_DIR). Needs a session of tests/wine/session.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../wine/lib.sh"
. "$here/lib.sh"
use_mode current

setup_win=$(winepath -w "$SETUP" </dev/null)
resources "$setup_win" >setup_resources.txt
cat >expected_resources.txt <<EOF
ProductName=Dravone
ProductVersion=$version
CompanyName=Software Quarnel
LegalCopyright=© 2026 Software Quarnel
FileDescription=Instalação do Dravone
OriginalFilename=dravone-setup.exe
run level highestAvailable
EOF
diff -u expected_resources.txt setup_resources.txt >&2 ||
  fail "the setup's version information or run level differ"

[ ! -e "$documents/dravone.txt" ] || fail "the session's Documents is not empty"
wine "$SETUP" /S </dev/null >/dev/null 2>&1 || fail "the installer failed"
expect_installed
cmp -s "$EXAMPLE_LIST" "$documents/dravone.txt" ||
  fail "Documents has no copy of the example list"
for program in dravone.exe dravone-check.exe; do
  resources "$install_win\\$program" >program_resources.txt
  grep -qxF 'LegalCopyright=© 2026 Software Quarnel' program_resources.txt ||
    fail "$program has no copyright notice: $(cat program_resources.txt)"
done

start_through "$shortcut_win"
shows_reminder "$everyday"
expect_file "$documents/dravone.tim" '2024 5 17\r\n'

wine start "$start_menu_win\\Editar lembretes.lnk" </dev/null >/dev/null 2>&1 ||
  fail "cannot start the edit entry"
list_in_notepad "the edit entry" "$everyday"

# The check entry's command, in its working folder, given to cmd on its
# standard input (Wine would quote it again as an argument); the pause takes
# the end of that input for its key.
report=$PWD/check.txt
(cd "$documents" && printf '%s\r\n' "$check_command" | wine cmd >"$report" 2>&1) ||
  true
grep -qF 'dravone.txt: 11 ' check.txt ||
  fail "the check entry does not report on the list: $(cat check.txt)"

# Over an older install and a list the user has edited.
printf '2024-12-25 Natal\r\n' >"$documents/dravone.txt"
keep_user_files
printf 'older\r\n' >"$install/dravone.exe"
wine "$SETUP" /S </dev/null >/dev/null 2>&1 || fail "the upgrade failed"
expect_installed
user_files_kept

# What a start from the program's folder leaves beside it.
printf '2024 5 17\r\n' >"$install/dravone.tim"
uninstall_dravone
user_files_kept
[ -z "$(entry_values HKLM)" ] || fail "an uninstall entry is left under HKLM"

# By hand, through its pages: this user's mode and the folder as offered,
# then the last page, whose box to open the list is ticked.
cp "$EXAMPLE_LIST" "$documents/dravone.txt"
wine "$SETUP" </dev/null >/dev/null 2>&1 &
setup_pid=$!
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
xdotool windowfocus --sync "$box_id" key Return
page_shows 'O Dravone está instalado'
import -window root "$shots/windows-installer-last-page.png"
grep -qF 'começa sempre que inicia sessão no Windows' box.txt &&
  grep -qF "$documents_win\\dravone.txt" box.txt ||
  fail "the last page does not say when Dravone starts and where the list is"
grep -q '^buttons .*Abrir agora a lista no Bloco de Notas' box.txt ||
  fail "the last page has no box to open the list: $(grep '^buttons' box.txt)"
xdotool windowfocus --sync "$box_id" key Return
list_in_notepad "the last page" "$everyday"
wait "$setup_pid" || fail "the installer by hand failed"
expect_installed
uninstall_dravone
