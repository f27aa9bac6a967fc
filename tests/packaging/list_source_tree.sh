#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints, each ended by a NUL, the paths (relative to SOURCE_DIR) of the files
# that make up the source tree: in a git checkout the files git knows or
# would know (tracked, or new and not ignored), as they are now; in a tree
# that is not a checkout of its own (an unpacked copy, perhaps inside some
# other checkout's build folder) every file outside the build folders.
# usage: list_source_tree.sh SOURCE_DIR
set -euo pipefail
cd "${1:?source dir}"
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  git ls-files -z --cached --others --exclude-standard
else
  find . \( -path './build*' -o -path './obj-*' -o -path './debian/.debhelper' -o -path './.git' \) -prune -o \
    -type f -printf '%P\0'
fi
