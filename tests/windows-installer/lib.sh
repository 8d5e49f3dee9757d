# Steps shared by the installer's tests under Wine, sourced after
# tests/wine/lib.sh: where the shell puts things, what an install of either
# mode must leave, and the user's files that must outlive it. Wine's one
# account is an administrator whose programs hold an administrator's
# rights, so the setup may install in both modes; a program started through
# `shell_probe limited` has the rights an administrator's programs have
# before Windows approves more, and Wine approves nothing more. Another
# account is Documents somewhere else (set_documents): where the shell and
# dravone-start.exe find an account's Documents is in its own registry.

: "${SETUP:?path of dravone-setup.exe}"
: "${CHECKER_EXE:?path of dravone-check.exe}"
: "${STARTER_EXE:?path of dravone-start.exe}"
: "${SHELL_PROBE:?path of shell_probe.exe}"
: "${FIRST_LIST:?path of the first list (packaging/windows/first-list.txt)}"
: "${WINDOWS_ICON:?path of the icon built, dravone.ico}"
shots=${SCREENSHOT_DIR:-.}
mkdir -p "$shots"

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Dravone'
shell_folders_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
welcome='Boas-vindas ao Dravone!'
# The day the tests install on, the first list's welcome's.
install_day=2024-05-17
setup_win=$(winepath -w "$SETUP" </dev/null)

# set_documents FOLDER_WIN: moves Documents, as OneDrive's folder backup or
# a folder redirection does: where Windows says it is from now on.
set_documents() {
  wine reg add "$shell_folders_key" /v Personal /t REG_EXPAND_SZ /d "$1" /f \
    </dev/null >/dev/null 2>&1 || fail "cannot move Documents to $1"
}
original_documents=$(wine reg query "$shell_folders_key" /v Personal \
  </dev/null 2>/dev/null | tr -d '\r' |
  sed -n 's/^ *Personal *REG_EXPAND_SZ *//p')
[ -n "$original_documents" ] || fail "Wine keeps no Documents folder"
at_end="set_documents $original_documents"

wine "$SHELL_PROBE" folders </dev/null >folders.txt 2>/dev/null ||
  fail "cannot ask the shell for its folders"
folder() { sed -n "$1p" folders.txt | tr -d '\r'; }
documents_win=$(folder 1)
documents=$(winepath -u "$documents_win" </dev/null)

# use_mode current|all: the folders and registry hive of an install in
# that mode, Windows paths in *_win, Linux paths without.
use_mode() {
  mode=$1
  if [ "$mode" = current ]; then
    hive=HKCU other_hive=HKLM
    install_win="$(folder 6)\\Programs\\Dravone"
    startup_win=$(folder 2) start_menu_win="$(folder 4)\\Dravone"
  else
    hive=HKLM other_hive=HKCU
    install_win="$(folder 3)\\Dravone"
    startup_win=$(folder 7) start_menu_win="$(folder 8)\\Dravone"
  fi
  shortcut_win="$startup_win\\Dravone.lnk"
  install=$(winepath -u "$install_win" </dev/null)
  shortcut=$(winepath -u "$shortcut_win" </dev/null)
  start_menu=$(winepath -u "$start_menu_win" </dev/null)
}

# install_in FOLDER_WIN: the program's folder, as /D= gives it.
install_in() {
  install_win=$1
  install=$(winepath -u "$install_win" </dev/null)
}

# install_silently SWITCH...: runs the setup on the day the tests install
# on; $code is how it ended.
install_silently() {
  code=0
  timeout 120 "$frozen_clock" "$install_day 09:00:00" wine "$SETUP" "$@" \
    </dev/null >/dev/null 2>&1 || code=$?
}

# install_by_hand SWITCH...: starts the setup in the background, on the
# day the tests install on, for its pages; setup_pid is its process.
install_by_hand() {
  timeout 300 "$frozen_clock" "$install_day 09:00:00" wine "$SETUP" "$@" \
    </dev/null >/dev/null 2>&1 &
  setup_pid=$!
}

# expect_link NAME ARGUMENTS: the shortcut NAME (a Windows path) starts
# dravone-start.exe with ARGUMENTS in no folder of its own, and shows its
# icon.
expect_link() {
  wine "$SHELL_PROBE" link "$1" </dev/null >link.txt 2>/dev/null ||
    fail "no shortcut $1"
  starter_win="$install_win\\dravone-start.exe"
  printf '%s\n' "$starter_win" "" "$2" "$starter_win,0" >expected_link.txt
  tr -d '\r' <link.txt | diff -u expected_link.txt - >&2 ||
    fail "$1: target, working folder, arguments or icon differ"
}

# expect_icon FILE_WIN: the file's icon, as the shell takes it, is the
# drawing built, every size of it.
expect_icon() {
  wine "$SHELL_PROBE" icon "$1" </dev/null >icon.ico 2>/dev/null ||
    fail "$1 has no icon"
  cmp -s icon.ico "$WINDOWS_ICON" || fail "the icon of $1 is not Dravone's"
}

# expected_first_list DAY LIST_WIN: the bytes of the first list written on
# DAY as LIST_WIN: a UTF-8 byte-order mark, the welcome dated DAY naming the
# list (its "&" doubled, as a box shows one), lines ending in CR LF.
expected_first_list() {
  printf '\357\273\277'
  DAY=$1 LIST=$2 awk '
    function put(line, key, value,   out, at) {
      out = ""
      while ((at = index(line, key)) > 0) {
        out = out substr(line, 1, at - 1) value
        line = substr(line, at + length(key))
      }
      return out line
    }
    BEGIN { list = put(ENVIRON["LIST"], "&", "&&") }
    { printf "%s\r\n", put(put($0, "@DATE@", ENVIRON["DAY"]), "@LIST@", list) }
  ' "$FIRST_LIST"
}

# expect_first_list DAY FOLDER_WIN: FOLDER_WIN holds the first list,
# written on DAY.
expect_first_list() {
  expected_first_list "$1" "$2\\dravone.txt" >expected_list.txt
  cmp -s expected_list.txt "$(winepath -u "$2\\dravone.txt" </dev/null)" ||
    fail "$2 holds no first list of $1"
}

# entry_values HIVE: the values of Dravone's uninstall entry under HIVE, one
# "name|type|value" a line, sorted; nothing when there is no entry. (reg
# writes in the console's code page: ASCII values only.)
entry_values() {
  wine reg query "$1\\$uninstall_key" </dev/null 2>/dev/null | tr -d '\r' |
    sed -n 's/^    //; t value; d; :value s/    /|/; s/    /|/; p' | sort
}

# set_entry HIVE NAME VALUE: a value of the uninstall entry, as an install
# of another version would have left it.
set_entry() {
  wine reg add "$1\\$uninstall_key" /v "$2" /d "$3" /f </dev/null \
    >/dev/null 2>&1 || fail "cannot set $2 of the entry under $1"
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

# expect_installed: the programs, their icon, the shortcuts and one
# uninstall entry, in the mode of use_mode (and the folder of install_in).
expect_installed() {
  for program in dravone.exe:"$DRAVONE_EXE" dravone-check.exe:"$CHECKER_EXE" \
    dravone-start.exe:"$STARTER_EXE"; do
    cmp -s "${program#*:}" "$install/${program%%:*}" ||
      fail "the installed ${program%%:*} is not the build's"
  done
  expect_link "$shortcut_win" ""
  expect_link "$start_menu_win\\Dravone.lnk" ""
  expect_link "$start_menu_win\\Editar lembretes.lnk" edit
  expect_link "$start_menu_win\\Verificar lembretes.lnk" check
  expect_icon "$install_win\\dravone-start.exe"
  expect_icon "$install_win\\uninstall.exe"

  entry_values "$hive" >entry.txt
  # In kilobytes: the four files in the program's folder.
  size=$(sed -n 's/^EstimatedSize|REG_DWORD|//p' entry.txt)
  bytes=$(cat "$install"/* | wc -c)
  [ -n "$size" ] && [ $((size)) -ge $((bytes / 1024)) ] &&
    [ $((size)) -le $((bytes / 1024 + 1)) ] ||
    fail "EstimatedSize \"$size\" for $bytes bytes"
  cat >expected_entry.txt <<EOF
DisplayIcon|REG_SZ|$install_win\\dravone-start.exe,0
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

# start_through LINK_WIN DATE: starts what the shortcut starts, as a login
# does, from a folder of no account's (the test's own), with the clock
# frozen at DATE.
start_through() {
  timeout 60 "$frozen_clock" "$2" wine start /wait "$1" \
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

# no_record_but_in FOLDER: no dravone.tim anywhere but in FOLDER (a Linux
# path): not in the test's folder, where starts are made from, nor beside
# the program, nor in any account's folders.
no_record_but_in() {
  find "$PWD" "$install" "$WINEPREFIX/drive_c/users" "$HOME" -follow \
    -name dravone.tim 2>/dev/null | while read -r record; do
    [ "$(cd "$(dirname "$record")" && pwd -P)" = "$(cd "$1" && pwd -P)" ] ||
      echo "$record"
  done >stray_records.txt
  [ ! -s stray_records.txt ] ||
    fail "a record outside $1: $(cat stray_records.txt)"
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

# check_entry TEXT: "Verificar lembretes" opens a console whose report
# holds TEXT; a key closes it.
check_entry() {
  wine start "$start_menu_win\\Verificar lembretes.lnk" </dev/null \
    >/dev/null 2>&1 || fail "cannot start the check entry"
  wine "$SHELL_PROBE" console "$1" </dev/null >console.txt 2>/dev/null ||
    fail "no console came up for the check entry reporting \"$1\""
}

# page_shows TEXT: waits until the installer's window shows TEXT; keeps
# what it shows in box.txt and its X id in $box_id.
page_shows() {
  # For as long as the installer ($setup_pid) runs, which its timeout
  # bounds: on a busy machine its first page may take more than a minute.
  # box_reader itself waits up to ten seconds for a window.
  until wine "$BOX_READER" 'Instala*o do Dravone*' >box.txt 2>/dev/null &&
    grep -qF "$1" box.txt; do
    kill -0 "$setup_pid" 2>/dev/null ||
      fail "the installer ended without showing \"$1\""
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
