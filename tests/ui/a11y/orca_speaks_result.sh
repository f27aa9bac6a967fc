#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Run by a11y_session.sh: starts the Orca screen reader beside the program,
# types a sight into the main window as a user would, presses Alt+C and
# checks that Orca speaks the longitude; then makes the sight one that cannot
# be worked and checks that Orca speaks the notice that says so.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/orca_session.sh"

type_reference_sight
longitude="Longitude 67 degrees 29.7 minutes West"
calculate_and_hear "$longitude"
# The same result again is spoken again: a repeated Calculate is news too.
calculate_and_hear "$longitude"

# An altitude of 89 degrees is out of the Sun's reach from 40 N with a
# declination of 10 N: no worked sight, and a notice instead. A click puts
# the focus back in the hs degrees box (3480, 510 twips: 232, 34 pixels at
# 96 dpi); the typing waits until Orca has followed it there.
click_into "Sextant altitude, degrees" 240 43
xdotool type --delay 60 89
await_typed "Sextant altitude, degrees" 1 9
notice="No worked sight can be made from these entries"
calculate_and_hear "$notice"
echo "PASS: Orca said:"
spoken | grep -e "$longitude" -e "$notice"
