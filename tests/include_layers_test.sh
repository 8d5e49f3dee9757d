#!/bin/bash
# The code reads top-down: each folder of src/ includes only its own headers
# and those of the layers below it, and the logic includes no system header,
# only the platform's role interfaces; nor does the code the systems share.
# Usage: include_layers_test.sh SRC_DIR
set -u
cd "$1" || exit 1
failures=0

# What a folder may include besides its own headers.
allowed_for() {
  case $1 in
    app) allowed="lastrun reminders run textio platform" ;;
    check) allowed="lastrun reminders textio platform/portable platform" ;;
    lastrun | reminders) allowed="run textio platform" ;;
    run) allowed="textio platform" ;;
    textio) allowed="platform" ;;
    platform/portable) allowed="platform" ;;
    platform/posix/console | platform/posix/gtk)
      allowed="platform/portable platform" ;;
    platform/posix)
      allowed="platform/posix/console platform/posix/gtk platform/portable platform" ;;
    platform/win32) allowed="platform/portable platform" ;;
    *) allowed="" ;;
  esac
}

fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# One pass over every include of every file: "FILE:#include <h>" lines.
while IFS= read -r hit; do
  file=${hit%%:*}
  line=${hit#*:}
  folder=${file%/*}
  header=${line#\#include ?}
  header=${header%%[\">]*}
  from=${header%/*}
  [ "$from" = "$header" ] && from=.
  case $line in
    '#include "'*)
      [ "$from" = "$folder" ] && continue
      allowed_for "$folder"
      case " $allowed " in
        *" $from "*) ;;
        *) fail "$file includes $header, outside the layers below $folder" ;;
      esac
      ;;
    '#include <'*)
      # The logic, and the code the systems share, take the C++ library
      # and the processor's vector intrinsics only.
      case $folder in
        app | check | lastrun | reminders | run | textio | platform/portable) ;;
        *) continue ;;
      esac
      case $header in
        *intrin.h) ;;
        *.h | */*) fail "$file includes the system header <$header>" ;;
      esac
      ;;
  esac
done < <(grep -rE '^#include ' --include='*.h' --include='*.cc' . |
  sed 's|^\./||' | sort)

if [ "$failures" -ne 0 ]; then
  echo "$failures include(s) against the layers"
  exit 1
fi
echo "every include follows the layers"
