#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source file (C++, shell, Python and CMake) names its licence in an
# SPDX line among its first five lines; scripts/add-spdx.sh adds the line
# where it is missing.
# usage: spdx_test.sh SOURCE_DIR
set -u
source_dir=${1:?source dir}
lister=$(dirname "$0")/list_source_tree.sh
missing=()
count=0
while IFS= read -r -d '' file; do
  case $file in
    *.cpp | *.h | *.sh | *.py | CMakeLists.txt | */CMakeLists.txt | *.cmake) ;;
    *) continue ;;
  esac
  count=$((count + 1))
  head -n 5 "$source_dir/$file" | grep -Eq '^(//|#) SPDX-License-Identifier: [^[:space:]]+$' || missing+=("$file")
done < <("$lister" "$source_dir")
[ $count -gt 0 ] || { echo "FAIL: found no source files in $source_dir"; exit 1; }
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: ${#missing[@]} of $count source files have no SPDX-License-Identifier line (run scripts/add-spdx.sh):"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
echo "PASS: all $count source files name their licence"
