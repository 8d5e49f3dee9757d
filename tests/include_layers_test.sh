#!/bin/bash
# The code reads top-down: each folder of src/ includes only its own headers
# and those of the layers below it, and the logic includes no system header,
# only the platform's role interfaces.
# Usage: include_layers_test.sh SRC_DIR
set -u
cd "$1" || exit 1
failures=0

# What each folder may include besides its own headers.
allowed() {
  case $1 in
    app) echo "lastrun reminders run textio platform" ;;
    lastrun | reminders) echo "run textio platform" ;;
    run) echo "textio platform" ;;
    textio) echo "platform" ;;
    platform/display) echo "platform" ;;
    platform/console | platform/gtk) echo "platform/display platform" ;;
    platform/posix) echo "platform/console platform/gtk platform" ;;
    platform/win32) echo "platform/display platform" ;;
    platform) echo "" ;;
  esac
}

is_logic() {
  case $1 in app | lastrun | reminders | run | textio) return 0 ;; esac
  return 1
}

while IFS= read -r file; do
  folder=$(dirname "$file")
  while IFS= read -r line; do
    header=$(printf '%s' "$line" | sed -E 's/^#include [<"]([^>"]+)[>"].*/\1/')
    case $line in
      '#include "'*)
        from=$(dirname "$header")
        [ "$from" = "$folder" ] && continue
        # Only the role interfaces, not the backends, from platform/.
        ok=no
        for layer in $(allowed "$folder"); do
          [ "$from" = "$layer" ] && ok=yes
        done
        if [ $ok = no ]; then
          echo "FAIL $file includes $header, outside the layers below $folder"
          failures=$((failures + 1))
        fi
        ;;
      '#include <'*)
        # The C++ library and the processor's vector intrinsics only.
        if is_logic "$folder" && case $header in
          *intrin.h) false ;; *.h | */*) true ;; *) false ;; esac then
          echo "FAIL $file includes the system header <$header>"
          failures=$((failures + 1))
        fi
        ;;
    esac
  done < <(grep -E '^#include ' "$file")
done < <(find . -name '*.h' -o -name '*.cc' | sed 's|^\./||' | sort)

if [ "$failures" -ne 0 ]; then
  echo "$failures include(s) against the layers"
  exit 1
fi
echo "every include follows the layers"
