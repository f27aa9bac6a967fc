#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang (libraries instrumented for
# AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz and runs each
# for a bounded time, starting from the committed seeds in fuzz/corpus.
# TIMESIGHT_FUZZ_SECONDS sets the time of each run (60 by default);
# TIMESIGHT_FUZZ_BUILD_ONLY=1 builds the targets and runs none.
# New inputs go to build-fuzz/corpus, never into the committed seeds; a
# finding stops the run with its reproducer in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
seconds=${TIMESIGHT_FUZZ_SECONDS:-60}
build_dir=${TIMESIGHT_FUZZ_BUILD_DIR:-build-fuzz}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DTIMESIGHT_FUZZ=ON \
  -DTIMESIGHT_BUILD_UI=OFF -DTIMESIGHT_BUILD_TESTS=OFF -DTIMESIGHT_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target text_value_fuzz sight_fuzz csv_fuzz check_fuzz
[ "${TIMESIGHT_FUZZ_BUILD_ONLY:-0}" = 1 ] && exit 0

declare -A max_len=([text_value_fuzz]=1024 [sight_fuzz]=4096 [csv_fuzz]=8192 [check_fuzz]=4096)
for target in text_value_fuzz sight_fuzz csv_fuzz check_fuzz; do
  work="$build_dir/corpus/$target"
  findings="$build_dir/findings/$target"
  mkdir -p "$work" "$findings"
  echo "fuzz: $target for ${seconds}s"
  "$build_dir/fuzz/$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
    -print_final_stats=1 -artifact_prefix="$findings/" "$work" "fuzz/corpus/$target" 2>&1 |
    grep -E '^(Done|stat::number_of_executed_units|==|SUMMARY|INFO: seed corpus)|ERROR|runtime error|disagrees|not |a fault|a reason|differs|wrong answer|^  ' || true
  # grep ate the exit status; a finding leaves an artifact behind.
  if compgen -G "$findings/*" >/dev/null; then
    echo "fuzz: $target found a failing input:" "$findings"/*
    exit 1
  fi
done
