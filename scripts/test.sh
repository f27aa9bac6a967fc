#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up a fresh machine (Debian packages), builds timesight with its tests
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir=${TIMESIGHT_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${TIMESIGHT_BUILD_TYPE:-RelWithDebInfo} ${TIMESIGHT_CMAKE_ARGS:-}
cmake --build "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
