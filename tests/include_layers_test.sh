#!/bin/bash
# The code reads top-down: each folder of src/ includes only its own headers
# and those of the folders its targets link to, directly or further down,
# as the build's own graph says (cmake/Layers.cmake); that graph has no
# circle; and the logic, every folder outside platform/, includes no system
# header, only the platform's role interfaces; nor does platform/portable.
# Usage: include_layers_test.sh SRC_DIR LAYER_GRAPH
set -u
graph=$(realpath "$2")
if [ ! -s "$graph" ]; then
  echo "no layer graph $2"
  exit 1
fi
cd "$1" || exit 1
failures=0

fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# The build's graph: each target's folder, sources and links.
declare -A folder_of links sources_of
while read -r fact name value; do
  case $fact in
    target) folder_of[$name]=$value ;;
    link) links[$name]+=" $value" ;;
    source) sources_of[$value]+=" $name" ;;
  esac
done <"$graph"

# below TARGET: the folders of every target TARGET links to, however far
# down.
below() {
  local -A seen=()
  local more
  local todo next
  read -ra todo <<<"${links[$1]:-}"
  while [ "${#todo[@]}" -gt 0 ]; do
    next=${todo[0]}
    todo=("${todo[@]:1}")
    [ -n "${seen[$next]:-}" ] && continue
    seen[$next]=1
    read -ra more <<<"${links[$next]:-}"
    todo+=("${more[@]}")
  done
  for next in "${!seen[@]}"; do echo "${folder_of[$next]}"; done
}

# What the code of a target may include besides its own folder's headers;
# a header may include what any target of its folder may.
declare -A allowed_by_target allowed_by_folder
folder_edges=""
for target in "${!folder_of[@]}"; do
  folder=${folder_of[$target]}
  used=$(below "$target" | sort -u | tr '\n' ' ')
  allowed_by_target[$target]=" $used"
  allowed_by_folder[$folder]+=" $used"
  for to in ${links[$target]:-}; do
    [ "${folder_of[$to]}" = "$folder" ] ||
      folder_edges+="$folder ${folder_of[$to]}"$'\n'
  done
done

if ! printf '%s' "$folder_edges" | tsort >/dev/null 2>&1; then
  fail "the folders' links go round in a circle"
fi

# allowed FILE: the folders FILE may include from, or "elsewhere" when
# this build compiles no file of its folder (the build that does checks it).
allowed() {
  local file=$1 target list=""
  if [[ $file == *.cc ]]; then
    [ -n "${sources_of[$file]:-}" ] || { echo elsewhere; return; }
    for target in ${sources_of[$file]}; do
      list+=${allowed_by_target[$target]}
    done
  else
    [ -n "${allowed_by_folder[${file%/*}]+set}" ] || { echo elsewhere; return; }
    list=${allowed_by_folder[${file%/*}]}
  fi
  echo "$list "
}

# One pass over every include of every file: "FILE:#include <h>" lines.
# A folder this build does not compile is checked by the build that does.
while IFS= read -r hit; do
  file=${hit%%:*}
  line=${hit#*:}
  folder=${file%/*}
  permitted=$(allowed "$file")
  [ "$permitted" != elsewhere ] || continue
  header=${line#\#include ?}
  header=${header%%[\">]*}
  from=${header%/*}
  [ "$from" = "$header" ] && from=.
  case $line in
    '#include "'*)
      [ "$from" = "$folder" ] && continue
      case $permitted in
        *" $from "*) ;;
        *) fail "$file includes $header, which it does not link to" ;;
      esac
      ;;
    '#include <'*)
      # The logic, and the code the systems share, take the C++ library
      # and the processor's vector intrinsics only.
      case $folder in
        platform | platform/posix* | platform/win32*) continue ;;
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
  echo "$failures fault(s) against the layers"
  exit 1
fi
echo "every include follows the layers"
