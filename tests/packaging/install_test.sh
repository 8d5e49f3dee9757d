#!/bin/bash
# `make install`: what lands where under PREFIX, DESTDIR and AUTOSTART_DIR,
# the program byte for byte as built and still passing its own check there,
# the login entry naming the installed program, the list checker beside it,
# manual pages that groff reads without a warning, the menu entry, its icon
# and metadata; and the menu's commands, run from an install of their own:
# the list they make, the opener and the terminal they pick.
# Usage: install_test.sh BUILT_PROGRAM
repo=$(cd "$(dirname "$0")/../.." && pwd)
built=$(realpath "$1")
DRAVONE=unset
. "$repo/tests/e2e/lib.sh"
. "$repo/tests/packaging/menu_lib.sh"

# make_install NAME MAKE-VARIABLE...: `make install` into $scratch/NAME.
make_install() {
  local stage=$scratch/$1
  shift
  make -s -C "$repo" install DESTDIR="$stage" "$@" >"$scratch/make.log" 2>&1 ||
    { cat "$scratch/make.log"; expect "make install $*" failed succeeded; }
}

# Every file under a stage, relative to it.
files() { (cd "$scratch/$1" && find . -type f | sed 's|^\./||' | sort); }

entry_line() { sed -n "s/^$2=//p" "$1"; }

# What the menu brings, under a prefix.
icon_sizes="16 24 32 48 64 128 256"
menu_files() {
  printf '%s\n' "$1/libexec/dravone/dravone-menu" \
    "$1/share/applications/dravone.desktop" \
    "$1/share/icons/hicolor/scalable/apps/dravone.svg" \
    "$1/share/metainfo/example.c_seed_fd648ba9.dravone.metainfo.xml"
  for size in $icon_sizes; do
    echo "$1/share/icons/hicolor/${size}x$size/apps/dravone.png"
  done
}

# A per-user install: default PREFIX, the entry in the user's own folder.
make_install user AUTOSTART_DIR=/home/ana/.config/autostart
expect "per-user install files" "$(files user)" "$( (printf '%s\n' \
  home/ana/.config/autostart/dravone.desktop \
  usr/local/bin/dravone \
  usr/local/bin/dravone-check \
  usr/local/lib/dravone/libdravone-gtk.so \
  usr/local/share/doc/dravone/README.md \
  usr/local/share/doc/dravone/copyright \
  usr/local/share/doc/dravone/dravone.txt \
  usr/local/share/man/man1/dravone-check.1.gz \
  usr/local/share/man/man1/dravone.1.gz \
  usr/local/share/man/pt/man1/dravone-check.1.gz \
  usr/local/share/man/pt/man1/dravone.1.gz
  menu_files usr/local) | sort)"
expect "per-user entry command" \
  "$(entry_line "$scratch/user/home/ana/.config/autostart/dravone.desktop" Exec)" \
  "sh -c \"cd && if test -f dravone.txt; then exec '/usr/local/bin/dravone'; fi\""

# The layout of the Debian package, from `make install`.
make_install system PREFIX=/usr
stage=$scratch/system
expect "system install files" "$(files system)" "$( (printf '%s\n' \
  etc/xdg/autostart/dravone.desktop \
  usr/bin/dravone \
  usr/bin/dravone-check \
  usr/lib/dravone/libdravone-gtk.so \
  usr/share/doc/dravone/README.md \
  usr/share/doc/dravone/copyright \
  usr/share/doc/dravone/dravone.txt \
  usr/share/man/man1/dravone-check.1.gz \
  usr/share/man/man1/dravone.1.gz \
  usr/share/man/pt/man1/dravone-check.1.gz \
  usr/share/man/pt/man1/dravone.1.gz
  menu_files usr) | sort)"
cmp -s "$built" "$stage/usr/bin/dravone"
expect "installed program is the built one" "$?" 0
expect "example list" "$(cmp "$repo/examples/dravone.txt" \
  "$stage/usr/share/doc/dravone/dravone.txt" && echo same)" same

entry=$stage/etc/xdg/autostart/dravone.desktop
expect "entry is valid" "$(desktop-file-validate "$entry" 2>&1; echo "~$?")" "~0"
expect "entry command" "$(entry_line "$entry" Exec)" \
  "sh -c \"cd && if test -f dravone.txt; then exec '/usr/bin/dravone'; fi\""
expect "entry TryExec" "$(entry_line "$entry" TryExec)" /usr/bin/dravone

menu=$stage/usr/share/applications/dravone.desktop
expect "menu entry is valid" "$(desktop-file-validate "$menu" 2>&1; echo "~$?")" "~0"
helper=/usr/libexec/dravone/dravone-menu
expect "menu entry's commands" "$(for group in 'Desktop Entry' \
  'Desktop Action edit' 'Desktop Action check'; do
  desktop_key "$menu" "$group" Exec; done)" \
  "$(printf '"%s" %s\n' "$helper" start "$helper" edit "$helper" check)"
expect "menu commands name the installed programs" \
  "$(grep -c "^bin='/usr/bin'$" "$stage$helper")" 1
# The icon the entry names, found by GTK in the staged data folder, over the
# icon theme's own description in the machine's.
icon=$(desktop_key "$menu" 'Desktop Entry' Icon)
expect "icon found by name" \
  "$(HOME=$scratch XDG_DATA_HOME=$scratch/none \
    XDG_DATA_DIRS=$stage/usr/share:/usr/share \
    /usr/bin/python3 "$repo/tests/packaging/find_icon.py" "$icon" $icon_sizes)" \
  "$(for size in $icon_sizes; do
    echo "$size $stage/usr/share/icons/hicolor/${size}x$size/apps/$icon.png"
  done)"
metainfo=$stage/usr/share/metainfo/example.c_seed_fd648ba9.dravone.metainfo.xml
expect "metainfo valid" "$(appstreamcli validate --pedantic --no-net \
  "$metainfo" 2>&1 | grep '^[EW]:'; echo "~${PIPESTATUS[0]}")" "~0"

for page in man1/dravone.1.gz pt/man1/dravone.1.gz man1/dravone-check.1.gz \
  pt/man1/dravone-check.1.gz; do
  expect "groff warnings in $page" \
    "$(LC_ALL=C.UTF-8 man --warnings -l "$stage/usr/share/man/$page" 2>&1 \
      >/dev/null; echo "~$?")" "~0"
done

# The integrity check passes where it was installed.
mkdir run && cd run || exit 1
printf '0000-00-00 Instalado\r\n' >dravone.txt
PROGRAM=$stage/usr/bin/dravone run '2024-05-17 08:00:00' n
expect "installed program status" "$status" 0
expect "installed program output" "$output" "$(plain_alert Instalado '05/17/24 08:00:00')"
PROGRAM=$stage/usr/bin/dravone-check run '2024-05-17 08:00:00'
expect "installed checker status" "$status" 0
expect "installed checker output" "$output" \
  'dravone.txt: 1 line read, 1 reminder, 0 findings'

# The menu's commands from an install of their own, under a prefix with a
# space in its name. Their PATH holds the fakes of each case and the few
# tools they use, so what they pick does not depend on this machine.
prefix="$scratch/my apps"
make -s -C "$repo" install PREFIX="$prefix" AUTOSTART_DIR="$scratch/autostart" \
  >"$scratch/make.log" 2>&1 ||
  { cat "$scratch/make.log"; expect "make install PREFIX=$prefix" failed succeeded; }
menu=$prefix/share/applications/dravone.desktop
cd "$scratch" || exit 1
fakes=$scratch/fakes
tools=$scratch/tools
mkdir "$tools"
for tool in date tr sed rm; do ln -s "$(command -v "$tool")" "$tools/$tool"; done

# "Editar lembretes" without xdg-open opens the list with gio, in a home
# whose name has an "&", which the welcome doubles so the box shows it.
home="$scratch/casa & cia"
mkdir "$home" "$fakes"
fake_opener "$fakes" gio
HOME=$home menu_path=$fakes:$tools \
  menu_command "$menu" 'Desktop Action edit' '2025-02-03 10:00:00'
expect "edit through gio" "$status~$(cat "$fakes/gio.args")" \
  "0~$(printf 'open\n%s' "$home/dravone.txt")"
check_starter "list made under a home with an &" "$home/dravone.txt" 2025-02-03 \
  "$prefix/bin"
rm "$fakes/gio"
mkdir "$scratch/nobody"
HOME=$scratch/nobody menu_path=$fakes:$tools \
  menu_command "$menu" 'Desktop Action edit' '2025-02-03 10:00:00' 2>errors
expect "edit with no opener" "$status~$(grep -c gio errors)" 1~1
PROGRAM="$prefix/libexec/dravone/dravone-menu" run '2025-02-03 10:00:00' \
  other 2>errors
expect "unknown menu command" "$status~$(grep -c usage errors)" 2~1

# "Verificar lembretes": the terminal picked, given the command its way.
# Each case: the terminal expected and how it takes a command (see
# fake_terminal), the desktop, and the other terminals there.
printf '0000-00-00 Bom dia\r\n' >"$home/dravone.txt"
for case in 'gnome-terminal|--||' 'konsole|-e||' 'xfce4-terminal|-x||' \
  'kitty|none||' 'foot|none||' 'lxterminal|line||' 'tilix|line||' \
  'xterm|-e||' 'xfce4-terminal|-x|XFCE|gnome-terminal:-- xterm:-e' \
  'konsole|-e|KDE|gnome-terminal:-- xfce4-terminal:-x' \
  'x-terminal-emulator|-e|KDE|konsole:-e gnome-terminal:--'; do
  IFS='|' read -r terminal form desktop others <<<"$case"
  rm -rf "$fakes" && mkdir "$fakes"
  fake_terminal "$fakes" "$terminal" "$form"
  for other in $others; do fake_terminal "$fakes" "${other%:*}" "${other#*:}"; done
  HOME=$home XDG_CURRENT_DESKTOP=$desktop menu_path=$fakes:$tools \
    menu_command "$menu" 'Desktop Action check' '2025-02-03 10:00:00'
  expect "$case: window" "$status~$(cd "$fakes" && echo *.args)~$(head -n 1 \
    "$fakes/screen" 2>&1)" \
    "0~$terminal.args~dravone.txt: 1 line read, 1 reminder, 0 findings"
done
rm -rf "$fakes" && mkdir "$fakes"
HOME=$home menu_path=$fakes:$tools \
  menu_command "$menu" 'Desktop Action check' '2025-02-03 10:00:00' 2>errors
expect "no terminal" "$status~$(grep -c terminal errors)" 1~1

finish
