#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Instructions to make and show the main window until its first paint, and
# the same for the plain window of its controls, under callgrind; prints
# both per window and their ratio. Usage: first_paint_callgrind.sh BUILD [windows]
set -euo pipefail
build=${1:?usage: first_paint_callgrind.sh BUILD [windows]}
windows=${2:-10}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() {
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no \
    --callgrind-out-file="$out/$1.out" "$build/bench/first_paint_instructions" "$1" "$windows" 2>/dev/null
  # The file's summary line holds the instructions collected.
  awk -v n="$windows" '/^summary:/ { printf "%.0f\n", $2 / n }' "$out/$1.out"
}
form8=$(count form8)
plain=$(count plain)
echo "main window  first paint: $form8 instructions"
echo "plain window first paint: $plain instructions"
awk -v f="$form8" -v p="$plain" 'BEGIN { printf "ratio: %.3f\n", f / p }'
