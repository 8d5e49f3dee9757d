#!/bin/sh
# The check the build makes after linking dravone.exe: it passes the program
# as built, and fails on a program without resources, a manifest that is not
# well-formed and a manifest other than the one the program carries.
set -eu
: "${CHECK:?} ${PROGRAM:?} ${MANIFEST:?} ${BARE_PROGRAM:?} ${VERSION:?}"
: "${WINDRES:?} ${XMLLINT:?}"

work=$(mktemp -d "${TMPDIR:-/tmp}/dravone-resources.XXXXXX")
trap 'rm -rf "$work"' EXIT

# check PROGRAM MANIFEST: runs the check, its messages in check.log.
check() {
  cmake -DFILE="$1" -DMANIFEST="$2" -DVERSION="$VERSION" \
    -DWINDRES="$WINDRES" -DXMLLINT="$XMLLINT" -DWORK_DIR="$work" \
    -P "$CHECK" >"$work/check.log" 2>&1
}

# refused PROGRAM MANIFEST WHY: the check fails and says WHY.
refused() {
  if check "$1" "$2"; then
    echo "FAIL: the check let through $3" >&2
    exit 1
  fi
  # CMake wraps its messages: read them as one line.
  tr -s ' \n' '  ' <"$work/check.log" | grep -q "$3" || {
    echo "FAIL: expected \"$3\", the check said:" >&2
    cat "$work/check.log" >&2
    exit 1
  }
}

check "$PROGRAM" "$MANIFEST" || {
  echo "FAIL: the check refuses the program as built:" >&2
  cat "$work/check.log" >&2
  exit 1
}

refused "$BARE_PROGRAM" "$MANIFEST" "no resource section"

sed '$d' "$MANIFEST" >"$work/cut.manifest"
refused "$PROGRAM" "$work/cut.manifest" "not well-formed XML"

sed 's/PerMonitorV2, //' "$MANIFEST" >"$work/other.manifest"
refused "$PROGRAM" "$work/other.manifest" "the manifest in .* is not"
