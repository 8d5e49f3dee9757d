#!/bin/sh
# The installer under Wine, run silently as an administrator would: it puts
# the program under Program Files, a Startup shortcut that starts it in
# Documents, a Start menu folder with "Dravone" (the program, in Documents)
# "Editar lembretes" (the list in Notepad) and "Verificar lembretes" (the
# list checker in a console), and the example list in Documents when the
# user has none. A start through the Startup shortcut, as at login, works on
# that list; the edit entry opens it in Notepad; the check entry's command
# reports on it.
# Uninstalling removes the program, a record a start from its folder left
# there, and every shortcut, and leaves the user's list and last-run record
# as they were; installing again over a list the user has edited keeps it.
# Installed by hand, the last page says where the list is and opens it in
# Notepad (screenshot in $SCREENSHOT_DIR). Needs a session of
# tests/wine/session.
. "$(dirname "$0")/../wine/lib.sh"

: "${SETUP:?path of dravone-setup.exe}"
: "${CHECKER_EXE:?path of dravone-check.exe}"
: "${SHELL_PROBE:?path of shell_probe.exe}"
: "${EXAMPLE_LIST:?path of the example list}"
shots=${SCREENSHOT_DIR:-.}
mkdir -p "$shots"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dravone'

wine "$SHELL_PROBE" folders </dev/null >folders.txt 2>/dev/null ||
  fail "cannot ask the shell for its folders"
documents_win=$(sed -n 1p folders.txt)
shortcut_win="$(sed -n 2p folders.txt)\\Dravone.lnk"
install_win="$(sed -n 3p folders.txt)\\Dravone"
start_menu_win="$(sed -n 4p folders.txt)\\Dravone"
notepad_win="$(sed -n 5p folders.txt)\\notepad.exe"
cmd_win="$(sed -n 5p folders.txt)\\system32\\cmd.exe"
check_command="\"$install_win\\dravone-check.exe\" dravone.txt & pause"
check_arguments="/c \"$check_command\""
documents=$(winepath -u "$documents_win" </dev/null)
shortcut=$(winepath -u "$shortcut_win" </dev/null)
install=$(winepath -u "$install_win" </dev/null)
start_menu=$(winepath -u "$start_menu_win" </dev/null)

# expect_link NAME TARGET FOLDER ARGUMENTS: the shortcut NAME (a Windows
# path) starts TARGET in FOLDER with ARGUMENTS.
expect_link() {
  wine "$SHELL_PROBE" link "$1" </dev/null >link.txt 2>/dev/null ||
    fail "no shortcut $1"
  printf '%s\n' "$2" "$3" "$4" >expected_link.txt
  diff -u expected_link.txt link.txt >&2 ||
    fail "$1: target, working folder or arguments differ"
}

install_dravone() {
  wine "$SETUP" /S </dev/null >/dev/null 2>&1 || fail "the installer failed"
  cmp -s "$DRAVONE_EXE" "$install/dravone.exe" ||
    fail "the installed dravone.exe is not the build's"
  cmp -s "$CHECKER_EXE" "$install/dravone-check.exe" ||
    fail "the installed dravone-check.exe is not the build's"
  expect_link "$shortcut_win" "$install_win\\dravone.exe" "$documents_win" ""
  expect_link "$start_menu_win\\Dravone.lnk" "$install_win\\dravone.exe" \
    "$documents_win" ""
  expect_link "$start_menu_win\\Editar lembretes.lnk" "$notepad_win" \
    "$documents_win" "\"$documents_win\\dravone.txt\""
  expect_link "$start_menu_win\\Verificar lembretes.lnk" "$cmd_win" \
    "$documents_win" "$check_arguments"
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
  [ ! -e "$start_menu" ] ||
    fail "left in the Start menu: $(ls -A "$start_menu")"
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

# list_in_notepad WHENCE: a Notepad window comes up with the list open, and
# is closed. Wine's first Notepad of a session may take its time.
list_in_notepad() {
  # Notepad's caption: "dravone.txt - " and its name in the system's language.
  echo "Notepad, opened from $1" >&2
  box_wait=60 read_box 'dravone.txt - *'
  grep -qF 'Bom dia! Este lembrete aparece todos os dias.' box_text.txt ||
    fail "Notepad does not show the list: $(head -n 3 box_text.txt)"
  xdotool windowfocus --sync "$box_id" key alt+F4
  box_gone 'dravone.txt - *'
}

[ ! -e "$documents/dravone.txt" ] || fail "the session's Documents is not empty"
install_dravone
cmp -s "$EXAMPLE_LIST" "$documents/dravone.txt" ||
  fail "Documents has no copy of the example list"

timeout 60 "$frozen_clock" '2024-05-17 10:00:00' \
  wine start /wait "$shortcut_win" \
  </dev/null >/dev/null 2>&1 &
program_pid=$!
close_box dravone
grep -qF 'Bom dia! Este lembrete aparece todos os dias.' box_text.txt ||
  fail "the start through the shortcut did not read the example list"
expect_exit 0
expect_file "$documents/dravone.tim" '2024 5 17\r\n'

wine start "$start_menu_win\\Editar lembretes.lnk" </dev/null >/dev/null 2>&1 ||
  fail "cannot start the edit entry"
list_in_notepad "the edit entry"

# The check entry's command, in its working folder, given to cmd on its
# standard input (Wine would quote it again as an argument); the pause takes
# the end of that input for its key.
report=$PWD/check.txt
(cd "$documents" && printf '%s\r\n' "$check_command" | wine cmd >"$report" 2>&1) ||
  true
grep -qF 'dravone.txt: 11 ' check.txt ||
  fail "the check entry does not report on the list: $(cat check.txt)"

keep_user_files
# What a start from the program's folder leaves beside it.
printf '2024 5 17\r\n' >"$install/dravone.tim"
uninstall_dravone
user_files_kept

printf '2024-12-25 Natal\r\n' >"$documents/dravone.txt"
keep_user_files
install_dravone
user_files_kept
uninstall_dravone
user_files_kept

# By hand, through its pages: the folder as offered, then the last page,
# whose box to open the list is ticked.
cp "$EXAMPLE_LIST" "$documents/dravone.txt"
wine "$SETUP" </dev/null >/dev/null 2>&1 &
setup_pid=$!
# page_shows TEXT: waits until the installer's window shows TEXT; keeps
# what it shows in box.txt and its X id in $box_id.
page_shows() {
  tries=0
  until wine "$BOX_READER" 'Instala*o do Dravone*' >box.txt 2>/dev/null &&
    grep -qF "$1" box.txt; do
    tries=$((tries + 1))
    [ "$tries" -le 30 ] || fail "the installer never shows \"$1\""
    sleep 1
  done
  box_id=$(visible_boxes 'Instala*o do Dravone*' | head -n 1)
}
page_shows 'Escolha a pasta'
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
list_in_notepad "the last page"
wait "$setup_pid" || fail "the installer by hand failed"
uninstall_dravone
