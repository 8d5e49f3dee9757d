#!/bin/sh
# A build reads only its own system's side of the platform: of the files the
# compiler is given (compile_commands.json), none lies in the other side's
# folder of src/platform or tests/platform, and some lie in its own.
# Usage: platform_sides_test.sh COMPILE_COMMANDS SOURCE_DIR OWN_SIDE OTHER_SIDE
set -u
commands=$1
source_dir=$2
own=$3
other=$4

files=$(grep -o '"file": *"[^"]*"' "$commands" | sed 's/^"file": *"//; s/"$//')
if [ -z "$files" ]; then
  echo "FAIL $commands lists no file"
  exit 1
fi

# Files of the folder `$1` of the platform, in src/ or tests/.
in_side() {
  printf '%s\n' "$files" | while IFS= read -r file; do
    case $file in
      "$source_dir/src/platform/$1/"* | "$source_dir/tests/platform/$1/"*)
        echo "$file" ;;
    esac
  done
}

failures=0
foreign=$(in_side "$other")
if [ -n "$foreign" ]; then
  printf 'FAIL compiled from %s/:\n%s\n' "$other" "$foreign"
  failures=1
fi
if [ -z "$(in_side "$own")" ]; then
  echo "FAIL nothing compiled from $own/: the paths are not those of $source_dir"
  failures=1
fi
[ "$failures" -eq 0 ] || exit 1
echo "$(printf '%s\n' "$files" | wc -l) files compiled, none from $other/"
