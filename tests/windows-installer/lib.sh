# Steps shared by the installer's tests under Wine, sourced after
# tests/wine/lib.sh: where the shell puts things, what an install of either
# mode must leave, and the user's files that must outlive it. Wine's one
# account is an administrator, so the setup may install in both modes.

: "${SETUP:?path of dravone-setup.exe}"
: "${CHECKER_EXE:?path of dravone-check.exe}"
: "${SHELL_PROBE:?path of shell_probe.exe}"
: "${EXAMPLE_LIST:?path of the example list}"
shots=${SCREENSHOT_DIR:-.}
mkdir -p "$shots"

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Dravone'
everyday='Bom dia! Este lembrete aparece todos os dias.'

wine "$SHELL_PROBE" folders </dev/null >folders.txt 2>/dev/null ||
  fail "cannot ask the shell for its folders"
folder() { sed -n "$1p" folders.txt; }
documents_win=$(folder 1)
windows_win=$(folder 5)
notepad_win="$windows_win\\notepad.exe"
cmd_win="$windows_win\\system32\\cmd.exe"
documents=$(winepath -u "$documents_win" </dev/null)

# use_mode current|all: the folders and registry hive of an install in
# that mode, Windows paths in *_win, Linux paths without.
use_mode() {
  mode=$1
  if [ "$mode" = current ]; then
    hive=HKCU other_hive=HKLM
    install_win="$(folder 6)\\Programs\\Dravone"
    startup_win=$(folder 2) start_menu_win="$(folder 4)\\Dravone"
    # The user's own Documents, as the setup saw it.
    work_folder_win=$documents_win
    edit_arguments="\"$documents_win\\dravone.txt\""
  else
    hive=HKLM other_hive=HKCU
    install_win="$(folder 3)\\Dravone"
    startup_win=$(folder 7) start_menu_win="$(folder 8)\\Dravone"
    # Expanded by each account's shell to its own Documents.
    work_folder_win='%USERPROFILE%\Documents'
    edit_arguments=dravone.txt
  fi
  shortcut_win="$startup_win\\Dravone.lnk"
  check_command="\"$install_win\\dravone-check.exe\" dravone.txt & pause"
  install=$(winepath -u "$install_win" </dev/null)
  shortcut=$(winepath -u "$shortcut_win" </dev/null)
  start_menu=$(winepath -u "$start_menu_win" </dev/null)
}

# expect_link NAME TARGET FOLDER ARGUMENTS: the shortcut NAME (a Windows
# path) starts TARGET in FOLDER with ARGUMENTS.
expect_link() {
  wine "$SHELL_PROBE" link "$1" </dev/null >link.txt 2>/dev/null ||
    fail "no shortcut $1"
  printf '%s\n' "$2" "$3" "$4" >expected_link.txt
  diff -u expected_link.txt link.txt >&2 ||
    fail "$1: target, working folder or arguments differ"
}

# entry_values HIVE: the values of Dravone's uninstall entry under HIVE, one
# "name|type|value" a line, sorted; nothing when there is no entry.
entry_values() {
  wine reg query "$1\\$uninstall_key" </dev/null 2>/dev/null | tr -d '\r' |
    sed -n 's/^    //; t value; d; :value s/    /|/; s/    /|/; p' | sort
}

# resources FILE: what Windows reads of FILE's version information and
# manifest (see shell_probe.cc).
resources() {
  wine "$SHELL_PROBE" resources "$1" </dev/null 2>/dev/null | tr -d '\r' ||
    fail "cannot read the resources of $1"
}
version=$(resources "$(winepath -w "$DRAVONE_EXE" </dev/null)" |
  sed -n 's/^ProductVersion=//p')
[ -n "$version" ] || fail "dravone.exe has no product version"

# expect_installed: the program, its shortcuts and one uninstall entry, in
# the mode of use_mode.
expect_installed() {
  cmp -s "$DRAVONE_EXE" "$install/dravone.exe" ||
    fail "the installed dravone.exe is not the build's"
  cmp -s "$CHECKER_EXE" "$install/dravone-check.exe" ||
    fail "the installed dravone-check.exe is not the build's"
  expect_link "$shortcut_win" "$install_win\\dravone.exe" "$work_folder_win" ""
  expect_link "$start_menu_win\\Dravone.lnk" "$install_win\\dravone.exe" \
    "$work_folder_win" ""
  expect_link "$start_menu_win\\Editar lembretes.lnk" "$notepad_win" \
    "$work_folder_win" "$edit_arguments"
  expect_link "$start_menu_win\\Verificar lembretes.lnk" "$cmd_win" \
    "$work_folder_win" "/c \"$check_command\""

  entry_values "$hive" >entry.txt
  # In kilobytes: the three files in the program's folder.
  size=$(sed -n 's/^EstimatedSize|REG_DWORD|//p' entry.txt)
  bytes=$(cat "$install"/* | wc -c)
  [ -n "$size" ] && [ $((size)) -ge $((bytes / 1024)) ] &&
    [ $((size)) -le $((bytes / 1024 + 1)) ] ||
    fail "EstimatedSize \"$size\" for $bytes bytes"
  cat >expected_entry.txt <<EOF
DisplayIcon|REG_SZ|$install_win\\dravone.exe
DisplayName|REG_SZ|Dravone
DisplayVersion|REG_SZ|$version
InstallLocation|REG_SZ|$install_win
NoModify|REG_DWORD|0x1
NoRepair|REG_DWORD|0x1
Publisher|REG_SZ|Software Quarnel
QuietUninstallString|REG_SZ|"$install_win\\uninstall.exe" /S
StartMenuFolder|REG_SZ|$start_menu_win
StartupShortcut|REG_SZ|$shortcut_win
UninstallString|REG_SZ|"$install_win\\uninstall.exe"
EOF
  grep -v '^EstimatedSize|' entry.txt | diff -u expected_entry.txt - >&2 ||
    fail "the uninstall entry under $hive differs"
  [ -z "$(entry_values "$other_hive")" ] ||
    fail "a second uninstall entry, under $other_hive"
}

# uninstall_dravone: as from Settings › Apps. The uninstaller runs a copy
# of itself from the temporary folder and returns at once; removing its
# registry key is the copy's last step. Nothing of the install is left.
uninstall_dravone() {
  wine "$install_win\\uninstall.exe" /S </dev/null >/dev/null 2>&1 ||
    fail "the uninstaller failed"
  tries=0
  while [ -n "$(entry_values "$hive")" ]; do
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

# as_account PROFILE_WIN COMMAND_LINE: writes C:\account.cmd, which runs
# COMMAND_LINE as a process of the account whose profile is PROFILE_WIN:
# Wine has one account, and the shell expands a shortcut's working folder,
# as cmd expands a command, from the environment of the process at hand.
as_account() {
  printf 'set USERPROFILE=%s\r\n%s\r\n' "$1" "$2" \
    >"$(winepath -u 'C:\account.cmd' </dev/null)"
}

# start_through LINK_WIN [PROFILE_WIN]: starts the program through a
# shortcut with the clock frozen, as the shell of the account whose profile
# is PROFILE_WIN would (this session's account unless given).
start_through() {
  if [ $# -ge 2 ]; then
    as_account "$2" "start /wait \"\" \"$1\""
    set -- cmd /c 'C:\account.cmd'
  else
    set -- start /wait "$1"
  fi
  timeout 60 "$frozen_clock" '2024-05-17 10:00:00' wine "$@" \
    </dev/null >/dev/null 2>&1 &
  program_pid=$!
}

# shows_reminder TEXT: the box that came up shows the reminder TEXT; it is
# closed and the program ends.
shows_reminder() {
  close_box dravone
  grep -qF "$1" box_text.txt ||
    fail "the start did not read the expected list: $(cat box_text.txt)"
  expect_exit 0
}

# list_in_notepad WHENCE TEXT: a Notepad window comes up with a list that
# holds TEXT, and is closed.
list_in_notepad() {
  # Notepad's caption: "dravone.txt - " and its name in the system's language.
  # One did not come up within a minute on a loaded machine.
  echo "Notepad, opened from $1" >&2
  box_wait=180 read_window 'dravone.txt - *'
  grep -qF "$2" box_text.txt ||
    fail "Notepad does not show the list: $(head -n 3 box_text.txt)"
  xdotool windowfocus --sync "$box_id" key alt+F4
  box_gone 'dravone.txt - *'
}

# page_shows TEXT: waits until the installer's window shows TEXT; keeps
# what it shows in box.txt and its X id in $box_id.
page_shows() {
  # Half a minute; box_reader itself waits up to ten seconds for a window.
  deadline=$(($(date +%s) + 30))
  until wine "$BOX_READER" 'Instala*o do Dravone*' >box.txt 2>/dev/null &&
    grep -qF "$1" box.txt; do
    [ "$(date +%s)" -lt "$deadline" ] ||
      fail "the installer never shows \"$1\""
    sleep 1
  done
  # The window read: a message box comes first, over the pages.
  frame=$(sed -n 's/^frame \([-0-9]*\) \([-0-9]*\) .*/\1 \2/p' box.txt)
  box_id=
  for id in $(visible_boxes 'Instala*o do Dravone*'); do
    place=$(xdotool getwindowgeometry --shell "$id" |
      sed -n 's/^[XY]=//p' | tr '\n' ' ')
    [ "${place% }" != "$frame" ] || box_id=$id
  done
  [ -n "$box_id" ] || fail "no window at $frame shows \"$1\""
}
