#!/bin/bash
# The real program on strange files in place of dravone.tim and dravone.txt:
# each run ends as the file rules say, never hangs or crashes, and keeps its
# memory flat wherever nothing has to be held whole.
. "$(dirname "$0")/lib.sh"

date='2025-02-14 08:00:00'
flat_kib=16384

# hostile NAME ARG...: runs the program in a fresh folder prepared by the
# caller's `prepare` function; sets $status, $bells, $out (the output file),
# $peak_kib, and fails on a hang.
hostile() {
  local name=$1
  shift
  rm -rf run && mkdir run && (cd run && prepare)
  out=$scratch/$name.out
  (cd run && timeout 120 /usr/bin/time -f %M -o ../peak \
    "$frozen_clock" "$date" "$DRAVONE" "$@" </dev/null >"$out")
  status=$?
  peak_kib=$(tail -n 1 peak)
  bells=$(tr -cd '\a' <"$out" | wc -c)
  [ "$status" -eq 124 ] && expect "$name ends" "hung" "ended"
}

line() { sed -n "$1p" "$out" | tr -d '\a'; }
flat() {
  echo "$1: peak $peak_kib KiB"
  [ "$peak_kib" -lt "$flat_kib" ] || expect "$1 memory (KiB)" "$peak_kib" "<$flat_kib"
}

# The record cannot be a file: it counts as absent, cannot be created, and
# the check after the writes reports the closed file.
for kind in fifo loop; do
  prepare() {
    printf '2020-01-01 long ago\r\n' >dravone.txt
    if [ "$kind" = fifo ]; then mkfifo dravone.tim; else ln -s dravone.tim dravone.tim; fi
  }
  hostile "record $kind"
  expect "record $kind status" "$status" 1
  expect "record $kind report" "$(line 3)" "I/O error 103."
  expect "record $kind bells" "$bells" 0
  expect "record $kind left as it was" "$(stat -c %F run/dravone.tim)" \
    "$([ "$kind" = fifo ] && echo fifo || echo 'symbolic link')"
done

# Records that read as zeros, or as seven numbers and a long rest of line:
# reported, rewritten, in flat memory.
report_line() { printf ' Este programa foi antes executado em: %s' "$1"; }
for kind in nul empty-lines long-line; do
  prepare() {
    printf '2020-01-01 long ago\r\n' >dravone.txt
    case $kind in
      nul) head -c 50M /dev/zero >dravone.tim ;;
      empty-lines) yes $'\r' | head -n 10000 >dravone.tim ;;
      long-line)
        { printf '2024 12 25 7 30 0 5 '; head -c 100M /dev/zero | tr '\0' z
          printf '\r\n'; } >dravone.tim ;;
    esac
  }
  hostile "record $kind"
  expect "record $kind status" "$status" 0
  case $kind in
    long-line) shown='2024-12-25- às 7:30:0:5' ;;
    *) shown='0-0-0- às 0:0:0:0' ;;
  esac
  expect "record $kind report" "$(line 3 | iconv -f UTF-8 -t UTF-8)" \
    "$(report_line "$shown")"
  expect "record $kind rewritten" "$(bytes run/dravone.tim)" '2025 2 14 8 0 0 0\r'
  flat "record $kind"
done

# A list that cannot be a file: the usage message.
for kind in fifo loop; do
  prepare() {
    if [ "$kind" = fifo ]; then mkfifo dravone.txt; else ln -s dravone.txt dravone.txt; fi
  }
  hostile "list $kind" n
  expect "list $kind status" "$status" 1
  expect "list $kind usage" "$(line 3)" " Nao pode abrir o ficheiro: dravone.txt."
done

# Lists with nothing due: nothing shown, in flat memory however long the
# line.
for kind in empty-lines long-line; do
  prepare() {
    case $kind in
      empty-lines) yes $'\r' | head -n 10000 >dravone.txt ;;
      long-line)
        { printf '2020-01-01 '; head -c 100M /dev/zero | tr '\0' x; } >dravone.txt ;;
    esac
  }
  hostile "list $kind" n
  expect "list $kind status" "$status" 0
  expect "list $kind output" "$(wc -c <"$out")" 0
  flat "list $kind"
done

# 50 MB of NUL bytes: one line with no digit in its date, so it is due every
# day and its text, the bytes after the eleventh, is shown whole.
prepare() { head -c 50M /dev/zero >dravone.txt; }
hostile "list nul" n
expect "list nul status" "$status" 0
expect "list nul text" "$(tr -cd '\0' <"$out" | wc -c)" $((50 * 1024 * 1024 - 11))
expect "list nul beeps" "$bells" 400

finish
