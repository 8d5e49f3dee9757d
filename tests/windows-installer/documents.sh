#!/bin/sh
# Documents where Windows keeps it, not where it was: OneDrive's folder
# backup and folder redirection move it (User Shell Folders\Personal, in
# the account's own registry), before the install or at any time after.
# Moved before, the setup writes the first list there and its last page
# names it; moved after, the next login reads the list and writes the
# record in the new place, and nowhere else, for the user's own install and
# one for all users; "Editar lembretes" opens the list there. Moved where no
# folder is, the start says so and starts nothing. Needs a session of
# tests/wine/session.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../wine/lib.sh"
. "$here/lib.sh"

# moved_to NAME: Documents moved to the profile's folder NAME, made
# empty; its Windows path in moved_win, its Linux path in moved.
moved_to() {
  set_documents "%USERPROFILE%\\$1"
  moved_win="${documents_win%\\*}\\$1"
  moved=$(winepath -u "$moved_win" </dev/null)
  mkdir -p "$moved"
}

# A list in the old Documents that no start may read.
printf '0000-00-00 Lista antiga\r\n' >"$documents/dravone.txt"

for mode in current all; do
  use_mode "$mode"
  echo "Installed for $mode" >&2
  # Moved before the install: the first list goes there, and the last page
  # says so.
  moved_to 'OneDrive\Documentos'
  if [ "$mode" = current ]; then
    install_by_hand
    page_shows 'Instalar apenas para si'
    xdotool windowfocus --sync "$box_id" key Return
    page_shows 'Escolha a pasta'
    xdotool windowfocus --sync "$box_id" key Return
    page_shows 'Instalação concluída'
    xdotool windowfocus --sync "$box_id" key Return
    page_shows 'O Dravone está instalado'
    grep -qF "$moved_win\\dravone.txt" box.txt ||
      fail "the last page does not name the list in $moved_win: $(cat box.txt)"
    xdotool windowfocus --sync "$box_id" key Return
    list_in_notepad "the last page" "$welcome"
    wait "$setup_pid" || fail "the installer by hand failed"
  else
    install_silently /S /AllUsers
    [ "$code" -eq 0 ] || fail "the installer ended with $code"
  fi
  expect_installed
  expect_first_list "$install_day" "$moved_win"
  start_through "$shortcut_win" "$install_day 10:00:00"
  shows_reminder "$welcome"
  expect_file "$moved/dravone.tim" '2024 5 17\r\n'
  no_record_but_in "$moved"

  # Moved after the install, with the list and the record, as OneDrive
  # moves them: the next login reads them there.
  old=$moved
  moved_to 'Documentos Movidos'
  mv "$old/dravone.txt" "$old/dravone.tim" "$moved/"
  printf '0000-00-00 Lista nova\r\n' >>"$moved/dravone.txt"
  start_through "$shortcut_win" '2024-05-18 10:00:00'
  close_box dravone
  expect_text " *** Software Quarnel ***
 Este programa foi antes executado em: 2024-5-17- às 0:0:0:0"
  shows_reminder 'Lista nova'
  expect_file "$moved/dravone.tim" '2024 5 18 10 0 0 0\r\n'
  no_record_but_in "$moved"
  wine start "$start_menu_win\\Editar lembretes.lnk" </dev/null \
    >/dev/null 2>&1 || fail "cannot start the edit entry"
  list_in_notepad "the edit entry" 'Lista nova'

  # Moved where there is no folder: a plain word, and no start.
  set_documents '%USERPROFILE%\Nenhures'
  start_through "$shortcut_win" '2024-05-19 10:00:00'
  read_window Dravone
  grep -qF 'não encontra a sua pasta Documentos' box_text.txt ||
    fail "a start without Documents says: $(cat box_text.txt)"
  xdotool windowfocus --sync "$box_id" key Return
  box_gone Dravone
  wait "$program_pid" || true
  program_pid=
  expect_file "$moved/dravone.tim" '2024 5 18 10 0 0 0\r\n'
  no_record_but_in "$moved"

  uninstall_dravone
  rm -r "$moved" "$(winepath -u "${documents_win%\\*}\\OneDrive" </dev/null)"
done
