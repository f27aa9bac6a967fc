#!/usr/bin/env bash
# Every source file names its licence in an SPDX line among its first five
# lines (scripts/add-spdx.sh adds the line where it is missing). In a git
# tree the files are the tracked ones; in an unpacked source tree without
# git of its own (a package build) they are the files outside build folders.
# usage: spdx_test.sh SOURCE_DIR
set -u
cd "${1:?source dir}" || exit 1
list_sources() {
  # Only a tree that is itself the top of a git work tree: a copy unpacked
  # inside another checkout's build folder is not that checkout's.
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    git ls-files -z -- '*.cpp' '*.h' '*.sh' '*.py' '*CMakeLists.txt' '*.cmake'
  else
    find . \( -path './build*' -o -path './obj-*' -o -path './debian' -o -path './.git' \) -prune -o \
      -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name CMakeLists.txt -o -name '*.cmake' \) \
      -print0
  fi
}
missing=()
count=0
while IFS= read -r -d '' file; do
  count=$((count + 1))
  head -n 5 "$file" | grep -Eq '(^|[^[:alnum:]])SPDX-License-Identifier: [^[:space:]]' || missing+=("${file#./}")
done < <(list_sources)
[ $count -gt 0 ] || { echo "FAIL: found no source files in $PWD"; exit 1; }
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: ${#missing[@]} of $count source files have no SPDX-License-Identifier line (run scripts/add-spdx.sh):"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
echo "PASS: all $count source files name their licence"
