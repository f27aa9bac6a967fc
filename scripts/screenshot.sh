#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's picture: the main window with the reference sight
# worked, on a private X server.
#
#   scripts/screenshot.sh [OUT.png]          (default docs/window.png)
#
# TIMESIGHT_BUILD_DIR picks the build (default build); TIMESIGHT_SCALE sets
# QT_SCALE_FACTOR for a high-dpi picture (default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/window.png}
build_dir=${TIMESIGHT_BUILD_DIR:-build}
scale=${TIMESIGHT_SCALE:-1}
program=$build_dir/app/timesight
[ -x "$program" ] || { echo "screenshot: no $program; build first (scripts/test.sh)" >&2; exit 1; }
for tool in Xvfb xdpyinfo xdotool import; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool is missing; run scripts/setup.sh" >&2; exit 1; }
done

# A free display number, and a screen large enough for the window at the scale.
for n in $(seq 60 99); do [ -e "/tmp/.X$n-lock" ] || break; done
display=:$n
screen_w=$((1280 * scale))
screen_h=$((800 * scale))
Xvfb "$display" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp >/dev/null 2>&1 &
server=$!
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  return 0
}
trap cleanup EXIT
for _ in $(seq 1 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export DISPLAY=$display
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" &
program_pid=$!
window=
for _ in $(seq 1 100); do
  window=$(xdotool search --name "Time Sight of Sun Lower Limb" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "screenshot: the window did not open" >&2; exit 1; }
sleep 1

# There is no window manager to give the focus; the first box takes it when
# the window is active.
xdotool windowfocus --sync "$window" 2>/dev/null || true
press() { xdotool key --delay 40 "$@"; }
type_text() { xdotool type --delay 40 "$1"; }
# GMT 12:30:00; Dec 10°00.0' N; DR L 40°00.0' N; EqT 5 min 0 s, Sun ahead;
# hs 30°00.0', no index error on the arc; morning.
type_text 123000; press Tab
type_text 10; press Tab; type_text 00.0; press Tab Tab
type_text 40; press Tab; type_text 00.0; press Tab Tab Tab
type_text 5; press Tab; type_text 0; press Tab Tab
type_text 30; press Tab; type_text 00.0
press alt+c
sleep 1

mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "screenshot: saved $out"
