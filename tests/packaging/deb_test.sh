#!/bin/bash
# The Debian package in a throwaway root: lintian finds nothing in it, dpkg
# installs it, the installed program runs and loads its GTK module, the login
# entry starts it in the home folder, the menu entry's commands start it,
# make and open the list and check it in a terminal window, its icon is
# found by name, the metadata is valid, and purging leaves nothing behind.
# The root is an overlay over this machine's own, in a mount namespace of
# the test's own: nothing reaches the machine, and a Dravone installed here
# stays as it is.
# Usage: deb_test.sh PACKAGE BUILT_PROGRAM
set -u
self=$(realpath "$0")

case ${1:-} in
  --namespace)
    # In a private mount namespace, whose mounts all end with it: an overlay
    # root on a tmpfs, the system's own /proc and /dev, and the folders the
    # test reads at their own paths.
    top=$2
    package=$(realpath "$3")
    built=$(realpath "$4")
    mount -t tmpfs tmpfs "$top" || exit 1
    mkdir "$top/upper" "$top/work" "$top/root"
    mount -t overlay overlay \
      -o "lowerdir=/,upperdir=$top/upper,workdir=$top/work" "$top/root" ||
      exit 1
    mount --rbind /proc "$top/root/proc"
    mount --rbind /dev "$top/root/dev"
    bound=
    for dir in "$(dirname "$self")/../.." "$(dirname "$package")" \
      "$(dirname "$built")"; do
      dir=$(realpath "$dir")
      inside=no
      for outer in $bound; do
        case $dir/ in "$outer"/*) inside=yes ;; esac
      done
      [ $inside = yes ] && continue
      mount --bind "$dir" "$top/root$dir"
      bound="$bound $dir"
    done
    exec chroot "$top/root" /bin/bash "$self" --root "$package" "$built"
    ;;
  --root)
    shift
    ;;
  *)
    sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    top=$(mktemp -d "${TMPDIR:-/tmp}/dravone-root.XXXXXX")
    $sudo unshare --mount --propagation private \
      /bin/bash "$self" --namespace "$top" "$@"
    status=$?
    rmdir "$top"
    exit "$status"
    ;;
esac

# In the throwaway root from here on.
package=$1
built=$2
DRAVONE=/usr/bin/dravone
. "$(dirname "$self")/../e2e/lib.sh"
. "$(dirname "$self")/menu_lib.sh"

# installed, config-files (removed, not purged), or nothing.
state() {
  dpkg-query -W -f='${db:Status-Status}' dravone 2>/dev/null |
    sed 's/^not-installed$//'
}

# A Dravone the machine has is this root's too: out of the way, here only.
[ -z "$(state)" ] || dpkg --purge dravone >/dev/null 2>&1
expect "no other dravone in the root" "$(state)" ""

# Not a tag of any level, pedantic ones included, but those overridden.
lintian_report=$(lintian --pedantic --display-info \
  --fail-on error,warning,info,pedantic "$package" 2>&1)
lintian_status=$?
printf '%s\n' "$lintian_report"
expect "lintian status" "$lintian_status" 0
expect "lintian tags" "$(printf '%s\n' "$lintian_report" | grep -c '^[EWIPX]:')" 0

files="
/usr/bin/dravone
/usr/bin/dravone-check
/usr/lib/dravone/libdravone-gtk.so
/usr/share/man/man1/dravone.1.gz
/usr/share/man/pt/man1/dravone.1.gz
/usr/share/man/man1/dravone-check.1.gz
/usr/share/man/pt/man1/dravone-check.1.gz
/usr/share/doc/dravone/README.md
/usr/share/doc/dravone/copyright
/usr/share/doc/dravone/changelog.Debian.gz
/usr/share/doc/dravone/dravone.txt
/usr/share/lintian/overrides/dravone
/etc/xdg/autostart/dravone.desktop
/usr/share/applications/dravone.desktop
/usr/libexec/dravone/dravone-menu
/usr/share/metainfo/example.c_seed_fd648ba9.dravone.metainfo.xml
/usr/share/icons/hicolor/scalable/apps/dravone.svg
"
icon_sizes="16 24 32 48 64 128 256"
for size in $icon_sizes; do
  files="$files/usr/share/icons/hicolor/${size}x$size/apps/dravone.png
"
done

dpkg -i "$package" >dpkg.log 2>&1 || cat dpkg.log
expect "installed" "$(state)" installed

missing=$(for f in $files; do [ -f "$f" ] || echo "$f"; done)
expect "files missing after install" "$missing" ""
cmp -s "$built" /usr/bin/dravone
expect "installed program is the built one" "$?" 0
expect "English manual page" "$(man -w dravone)" \
  /usr/share/man/man1/dravone.1.gz
expect "Portuguese manual page" "$(man -L pt -w dravone)" \
  /usr/share/man/pt/man1/dravone.1.gz
expect "checker's Portuguese manual page" "$(man -L pt -w dravone-check)" \
  /usr/share/man/pt/man1/dravone-check.1.gz

# A plain start on a frozen clock, in a folder of its own.
mkdir run && cd run || exit 1
printf '0000-00-00 Pacote\r\n' >dravone.txt
run '2024-05-17 08:00:00'
expect "installed program status" "$status" 0
expect "installed program output" "$output" "$(plain_alert Pacote '05/17/24 08:00:00')"
expect "installed program record" "$(bytes dravone.tim)" '2024 5 17\r'
PROGRAM=dravone-check run '2024-05-17 08:00:00' --on 2024-05-17
expect "installed checker" "$status~$output" \
  "0~$(printf '%s\n' 2024-05-17: '  dravone.txt:1: Pacote')"

# With a display named, the module is opened from /usr/lib/dravone; no
# server answers, so the box falls back to plain text.
DISPLAY=:31999 strace -f -qq -e trace=openat -o opened dravone n \
  </dev/null >stdout 2>&1
expect "module loaded" \
  "$(grep -c '"/usr/bin/\.\./lib/dravone/libdravone-gtk\.so", .*) = [0-9]' opened)" 1
expect "box without a display" "$(grep -c Pacote stdout)" 1
cd "$scratch" || exit 1

# The login entry's command, as the desktop runs it (it holds no escapes,
# so the shell unquotes it the same way), from some other folder, for a
# user who keeps a list and for one who does not.
entry=/etc/xdg/autostart/dravone.desktop
expect "entry is valid" "$(desktop-file-validate "$entry" 2>&1; echo "~$?")" "~0"
command=$(sed -n 's/^Exec=//p' "$entry")
login() {
  HOME=$scratch/$1 PROGRAM=sh run '2024-05-17 09:30:00' \
    -c 'cd / && eval "$1"' sh "$command"
}
mkdir ana rui
printf '0000-05-17 Em casa\n' >ana/dravone.txt
login ana
expect "login start status" "$status" 0
expect "login start output" "$output" "$(plain_alert 'Em casa' '05/17/24 09:30:00')"
expect "login start record" "$(bytes ana/dravone.tim)" '2024 5 17\r'
login rui
expect "login start without a list: status" "$status" 0
expect "login start without a list: output" "$output|$bells" "|0"
expect "login start without a list: files made" "$(ls -A rui)" ""

# The menu entry, as the desktop runs it for a user without a list yet; the
# desktop's opener and terminal are fakes first on the PATH.
menu=/usr/share/applications/dravone.desktop
expect "menu entry is valid" \
  "$(desktop-file-validate "$menu" 2>&1; echo "~$?")" "~0"
fakes=$scratch/fakes
mkdir "$fakes" lia
fake_opener "$fakes" xdg-open
fake_terminal "$fakes" x-terminal-emulator -e
list=$scratch/lia/dravone.txt
as_lia() { HOME=$scratch/lia PATH=$fakes:$PATH "$@"; }

as_lia menu_command "$menu" 'Desktop Action edit' '2024-05-17 10:00:00'
expect "Editar lembretes: status" "$status" 0
expect "Editar lembretes: opened" "$(cat "$fakes/xdg-open.args")" "$list"
check_starter "Editar lembretes: the list made" "$list" 2024-05-17 /usr/bin
# Once the list is there, the menu opens it as it is.
cp "$list" made.txt
rm "$fakes/xdg-open.args"
as_lia menu_command "$menu" 'Desktop Action edit' '2024-05-18 10:00:00'
expect "Editar lembretes again: opened" "$status~$(cat "$fakes/xdg-open.args")" \
  "0~$list"
expect "Editar lembretes again: list kept" "$(cmp made.txt "$list" &&
  echo same)" same

# "Dravone" starts the program in the home folder, from anywhere.
welcome=$(sed -n '1{s/^\xef\xbb\xbf.\{11\}//;s/\r$//;s/&&/\&/g;p}' "$list")
rm "$scratch/lia/dravone.tim"
as_lia menu_command "$menu" 'Desktop Entry' '2024-05-17 11:00:00'
expect "Dravone from the menu" "$status~$output" \
  "0~$(plain_alert "$welcome" '05/17/24 11:00:00')"
expect "Dravone from the menu: record" "$(bytes "$scratch/lia/dravone.tim")" \
  '2024 5 17\r'
# A list made from the menu turns the start at login on.
login lia
alert=$(plain_alert "$welcome" '05/17/24 09:30:00')
expect "login start after the menu made the list" \
  "$status~${output: -${#alert}}" "0~$alert"

# "Verificar lembretes", the day the list was made: the checker's report
# in a terminal window that stays until Enter, typed here through a FIFO.
mkfifo "$fakes/enter"
exec 4<>"$fakes/enter"
command=$(desktop_key "$menu" 'Desktop Action check' Exec)
(cd / && as_lia "$frozen_clock" '2024-05-17 12:00:00' \
  sh -c 'eval "exec $1"' sh "$command") &
window=$!
for _ in $(seq 100); do
  grep -q 'Enter' "$fakes/screen" 2>/dev/null && break
  sleep 0.1
done
report=$(head -n 1 "$fakes/screen")
expect "Verificar lembretes: report" "${report%%:*}~${report##*, }" \
  'dravone.txt~0 findings'
kill -0 "$window" 2>/dev/null
expect "Verificar lembretes: the window waits for Enter" "$?" 0
printf '\n' >&4
for _ in $(seq 100); do
  kill -0 "$window" 2>/dev/null || break
  sleep 0.1
done
kill "$window" 2>/dev/null
wait "$window"
expect "Verificar lembretes: closed by Enter" "$?" 0
exec 4>&-

# The icon the entry names, as GTK finds it in the icon theme.
icon=$(desktop_key "$menu" 'Desktop Entry' Icon)
expect "icon found by name" \
  "$(HOME=$scratch /usr/bin/python3 "$(dirname "$self")/find_icon.py" \
    "$icon" $icon_sizes)" \
  "$(for size in $icon_sizes; do
    echo "$size /usr/share/icons/hicolor/${size}x$size/apps/$icon.png"; done)"

# The software centres' metadata: valid, named by its ID, launching the menu
# entry.
metainfo=$(ls /usr/share/metainfo/*dravone*.metainfo.xml)
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
status=$?
printf '%s\n' "$report"
expect "metainfo valid" "$status~$(printf '%s\n' "$report" | grep -c '^[EW]:')" "0~0"
expect "metainfo named by its ID" "$(basename "$metainfo")" \
  "$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo").metainfo.xml"
expect "metainfo launches the menu entry" \
  "/usr/share/applications/$(sed -n \
    's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")" \
  "$menu"

dpkg --purge dravone >dpkg.log 2>&1 || cat dpkg.log
expect "purged" "$(state)" ""
left=$(for f in $files /usr/lib/dravone /usr/libexec/dravone /usr/share/doc/dravone; do
  [ -e "$f" ] && echo "$f"; done)
expect "files left after purge" "$left" ""

finish
