# shellcheck shell=bash disable=SC2154 # status and output: set by lib.sh's run
# Shared by the packaging tests (after tests/e2e/lib.sh): the menu entry's
# commands run as a desktop runs them, with the desktop's opener and
# terminal replaced by fakes that record what they are given.

# desktop_key FILE GROUP KEY: the value of KEY in the group [GROUP].
desktop_key() {
  awk -v group="[$2]" -v key="$3=" '
    /^\[/ { inside = ($0 == group); next }
    inside && index($0, key) == 1 { print substr($0, length(key) + 1); exit }
  ' "$1"
}

# menu_command FILE GROUP DATE: runs the Exec line of [GROUP] as a desktop
# does, from the root folder, on a frozen clock at DATE, with the PATH
# $menu_path when set; sets $output, $bells and $status as `run` does.
# These lines hold no field codes, and their quoting is the shell's.
menu_command() {
  local line here=$PWD
  line=$(desktop_key "$1" "$2" Exec)
  cd / || return
  # shellcheck disable=SC2016 # the line is expanded by the shell run
  PROGRAM=/usr/bin/env run "$3" PATH="${menu_path:-$PATH}" \
    /bin/sh -c 'eval "exec $1"' sh "$line"
  cd "$here" || return
}

# fake_opener DIR NAME: DIR/NAME writes its arguments, one a line, to
# DIR/NAME.args.
fake_opener() {
  cat >"$1/$2" <<FAKE
#!/bin/sh
printf '%s\n' "\$@" >"$1/$2.args"
FAKE
  chmod +x "$1/$2"
}

# fake_terminal DIR NAME FORM: DIR/NAME writes its arguments to
# DIR/NAME.args, then runs the command it was given the way the real one
# takes it (FORM: -e, -x or -- before the command's words, "none" for the
# words alone, "line" for -e and one command line), with its input from
# DIR/enter (/dev/null when there is none) and its output to DIR/screen.
# Given any other way, it runs nothing and exits with 9.
fake_terminal() {
  cat >"$1/$2" <<FAKE
#!/bin/sh
printf '%s\n' "\$@" >"$1/$2.args"
case $3 in
  none) ;;
  line) [ "\$1" = -e ] && [ \$# -eq 2 ] || exit 9; eval "set -- \$2" ;;
  *) [ "\$1" = "$3" ] || exit 9; shift ;;
esac
input=$1/enter
[ -e "\$input" ] || input=/dev/null
exec "\$@" <"\$input" >"$1/screen" 2>&1
FAKE
  chmod +x "$1/$2"
}

# check_starter WHAT LIST DATE BINDIR: the list the menu made on DATE
# (YYYY-MM-DD), as the programs in BINDIR read it. UTF-8 with a byte-order
# mark and CR LF; a welcome due that day alone that says where the list is
# and how to edit and check it; then a few yearly examples, no daily line
# and nothing the checker would report.
check_starter() {
  local what=$1 list=$2 date=$3 bin=$4 here=$PWD shown next
  expect "$what: byte-order mark" "$(head -c 3 "$list" | od -An -tx1)" \
    " ef bb bf"
  expect "$what: UTF-8" "$(iconv -f UTF-8 -t UTF-8 "$list" >/dev/null &&
    echo valid)" valid
  expect "$what: line ends" "$(grep -cv $'\r$' "$list")|$(grep -c $'\r.' \
    "$list")|$(tail -c 2 "$list" | od -An -tx1)" "0|0| 0d 0a"
  expect "$what: welcome's date" "$(sed -n '1s/^\xef\xbb\xbf\(.\{11\}\).*/\1/p' \
    "$list")" "$date "
  expect "$what: the other lines, yearly" "$(sed 1d "$list" |
    grep -cvE '^0000-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01]) [^ ]')" 0
  expect "$what: a few examples" "$(($(sed 1d "$list" | wc -l) >= 3))" 1
  # The welcome as the box shows it: the path whole, and the menu's words.
  shown=$(sed -n '1{s/^\xef\xbb\xbf.\{11\}//;s/\r$//;s/&&/\&/g;p}' "$list")
  case $shown in
    *"$list"*Editar\ lembretes*Verificar\ lembretes*) ;;
    *) expect "$what: welcome names the list and the menu's actions" \
      "$shown" "...$list...Editar lembretes...Verificar lembretes..." ;;
  esac
  cd "$(dirname "$list")" || return
  PROGRAM=$bin/dravone run "$date 09:00:00" n
  expect "$what: shown that day" "$status~$output" \
    "0~$(plain_alert "$shown" "$(date -d "$date" +%m/%d/%y) 09:00:00")"
  next=$(date -d "$date + 1 day" +%F)
  PROGRAM=$bin/dravone run "$next 09:00:00" n
  expect "$what: shown the next day" "$status~$output" "0~"
  PROGRAM=$bin/dravone-check run "$date 09:00:00"
  expect "$what: checker's findings" "$status~${output##*, }" "0~0 findings"
  cd "$here" || return
}
