#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts the licence's SPDX line at the top of every tracked source file that
# lacks one: "// SPDX-License-Identifier: MIT" as the first line of C++
# files, "# SPDX-License-Identifier: MIT" as the first line of shell, Python
# and CMake files, or the second when the first is a #! line. A file that
# already has such a line among its first five is left as it is, so the script
# can be run again at any time.
set -euo pipefail
cd "$(dirname "$0")/.."
licence=MIT
changed=0
while IFS= read -r -d '' file; do
  head -n 5 "$file" | grep -Eq '^(//|#) SPDX-License-Identifier: [^[:space:]]+$' && continue
  case $file in
    *.cpp | *.h) line="// SPDX-License-Identifier: $licence" ;;
    *) line="# SPDX-License-Identifier: $licence" ;;
  esac
  tmp=$(mktemp "$file.XXXXXX")
  if [ "$line" != "${line#\#}" ] && head -n 1 "$file" | grep -q '^#!'; then
    { head -n 1 "$file"; echo "$line"; tail -n +2 "$file"; } >"$tmp"
  else
    { echo "$line"; cat "$file"; } >"$tmp"
  fi
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
  changed=$((changed + 1))
done < <(git ls-files -z -- '*.cpp' '*.h' '*.sh' '*.py' '*CMakeLists.txt' '*.cmake')
echo "add-spdx: $changed files given the SPDX line"
