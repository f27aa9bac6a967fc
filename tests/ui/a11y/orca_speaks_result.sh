#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Run by a11y_session.sh: starts the Orca screen reader beside the program,
# types a sight into the main window as a user would, presses Alt+C and
# checks that Orca speaks the longitude; then makes the sight one that cannot
# be worked and checks that Orca speaks the notice that says so.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/orca_session.sh"

# Orca follows the focus into the time box and back before anything is
# typed, so that it is known to track the window.
xdotool key --delay 100 Tab shift+Tab
await 20 "focus: for \[text | Greenwich mean time" || { echo "FAIL: Orca never met the time box"; exit 1; }

# Tab order: time, Dec deg, Dec min, Dec name, L deg, L min, L name, EqT
# pair, EqT min, EqT sec, format pair, hs deg, hs min.
entries=(123000 Tab 10 Tab 00.0 Tab Tab 40 Tab 00.0 Tab Tab Tab 5 Tab 0 Tab Tab 30 Tab 00.0)
for entry in "${entries[@]}"; do
  if [ "$entry" = Tab ]; then xdotool key --delay 60 Tab; else xdotool type --delay 60 "$entry"; fi
done
await_typed "Sextant altitude, minutes" 3 0
longitude="Longitude 67 degrees 29.7 minutes West"
calculate_and_hear "$longitude"
# The same result again is spoken again: a repeated Calculate is news too.
calculate_and_hear "$longitude"

# An altitude of 89 degrees is out of the Sun's reach from 40 N with a
# declination of 10 N: no worked sight, and a notice instead. A click puts
# the focus back in the hs degrees box (3480, 510 twips: 232, 34 pixels at
# 96 dpi); the typing waits until Orca has followed it there.
focused_hs() { grep -c "focus: for \[text | Sextant altitude, degrees" "$log"; }
before=$(focused_hs)
xdotool mousemove --window "$APP_WINDOW" 240 43 click 1
for _ in $(seq 1 200); do [ "$(focused_hs)" -gt "$before" ] && break; sleep 0.1; done
[ "$(focused_hs)" -gt "$before" ] || { echo "FAIL: a click did not take the focus to hs degrees"; exit 1; }
xdotool key ctrl+a
xdotool type --delay 60 89
await_typed "Sextant altitude, degrees" 1 9
notice="No worked sight can be made from these entries"
calculate_and_hear "$notice"
echo "PASS: Orca said:"
spoken | grep -e "$longitude" -e "$notice"
