#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program with TIMESIGHT_SMALL_DISK naming a 64 KiB tmpfs of its
# own, mounted in a private mount namespace (as root, or as a user through a
# user namespace), so that a full disk can be met without filling a real one.
# Exits 77 (skipped) where the system allows neither.
# usage: on_a_small_tmpfs.sh PROGRAM [ARGS...]
set -u
program=${1:?program}
shift
if [ "$(id -u)" -eq 0 ]; then
  namespace=(unshare --mount)
else
  namespace=(unshare --mount --map-root-user)
fi
if ! "${namespace[@]}" true 2>/dev/null; then
  echo "SKIP: no private mount namespace here (${namespace[*]} failed)"
  exit 77
fi
disk=$(mktemp -d)
trap 'rmdir "$disk"' EXIT
"${namespace[@]}" bash -c '
  mount -t tmpfs -o size=64k tmpfs "$1" || { echo "SKIP: cannot mount a tmpfs"; exit 77; }
  disk=$1
  shift
  TIMESIGHT_SMALL_DISK=$disk "$@"
' mount "$disk" "$program" "$@"
