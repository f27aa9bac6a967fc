#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The almanac as a navigator reaches it on a real X server (Xvfb): a right
# click on the declination minutes box pops up the box's menu, whose last
# item, chosen from the keyboard, opens the almanac window; Escape closes it;
# the real Ctrl+L opens it again.
# usage: xvfb_almanac_test.sh PROGRAM
set -u
program=${1:?program}
almanac='^Almanac: the Sun$'

. "$(dirname "$0")/../xvfb_session.sh"
xvfb_start xdotool

QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
app=$!

# Waits up to five seconds for a visible window whose caption matches $1
# (or, with "gone", for none); prints its id.
await() {
  for _ in $(seq 1 50); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    if [ "${2:-}" = gone ]; then [ -z "$found" ] && return 0; else [ -n "$found" ] && { echo "$found"; return 0; }; fi
    sleep 0.1
  done
  return 1
}

window=$(await "^Time Sight of Sun Lower Limb") || { echo "FAIL: the main window did not appear"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool type --delay 50 123000

# txtDecMin is 1200, 480 twips from the client area's corner, 495 x 285
# large: at 96 dpi its centre is 96, 41 pixels in.
xdotool mousemove --window "$window" 96 41 click 3
sleep 0.5
xdotool key --delay 100 Up Return
await "$almanac" >/dev/null || { echo "FAIL: the box's menu did not open the almanac"; exit 1; }
xdotool key Escape
await "$almanac" gone || { echo "FAIL: Escape did not close the almanac"; exit 1; }

xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key ctrl+l
await "$almanac" >/dev/null || { echo "FAIL: Ctrl+L did not open the almanac"; exit 1; }
echo "PASS: the box's menu and Ctrl+L open the almanac, Escape closes it"
