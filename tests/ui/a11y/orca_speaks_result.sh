#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Run by a11y_session.sh: starts the Orca screen reader beside the program,
# types a sight into the main window as a user would, presses Alt+C and
# checks that Orca speaks the longitude; then makes the sight one that cannot
# be worked and checks that Orca speaks the notice that says so.
set -u
here=$(cd "$(dirname "$0")" && pwd)
command -v orca >/dev/null || { echo "SKIP: orca is missing (scripts/setup.sh installs it)"; exit 77; }

work=$(mktemp -d)
mkdir -p "$work/prefs/orca-scripts"
cp "$here/orca-user-settings.conf" "$work/prefs/user-settings.conf"
cp "$here/orca-customizations.py" "$work/prefs/orca-customizations.py"
touch "$work/prefs/__init__.py" "$work/prefs/orca-scripts/__init__.py"
log=$work/orca.log
# Orca will not start while any other Orca of the same user runs anywhere on
# the machine (it looks for one by name): in a process namespace of its own
# it sees none, so that tests and screen readers side by side leave it be.
isolated=()
for way in "--pid" "--user --map-root-user --pid"; do
  # shellcheck disable=SC2086
  if unshare $way --fork --mount-proc --kill-child true 2>/dev/null; then
    read -r -a isolated <<<"unshare $way --fork --mount-proc --kill-child"
    break
  fi
done
HOME=$work/prefs "${isolated[@]}" orca -u "$work/prefs" --debug-file="$log" >/dev/null 2>&1 &
orca=$!
finish() {
  kill $orca 2>/dev/null
  for _ in $(seq 1 20); do kill -0 $orca 2>/dev/null || break; sleep 0.1; done
  kill -9 $orca 2>/dev/null
  # ORCA_LOG=FILE keeps Orca's own log of the run.
  [ -n "${ORCA_LOG:-}" ] && cp "$log" "$ORCA_LOG"
  rm -rf "$work"
}
trap finish EXIT

# Waits up to $1 seconds for a line of the log that matches $2.
await() {
  local seconds=$1 pattern=$2
  for _ in $(seq 1 $((seconds * 10))); do
    grep -q -- "$pattern" "$log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
spoken() { grep "SPEECH OUTPUT" "$log" | sed -E "s/.*SPEECH OUTPUT: '(.*)' ?\{'established.*/\1/"; }
times_said() { grep -c "SPEECH OUTPUT: '.*$1" "$log"; }

# Waits until the box named $1 has taken the character $3 at offset $2.
# Alt+C is a shortcut, which Qt acts on at once, while a typed key waits for
# the screen reader to pass it on: without this wait the last digits of a
# busy machine would come after the calculation.
await_typed() {
  await 20 "text-changed:insert for \[text | $1\] in \[application | timesight\] ($2, 1, $3)" ||
    { echo "FAIL: '$3' never reached '$1'"; exit 1; }
}

# Presses Alt+C and fails unless Orca then says $1 (once more than before)
# within 20 seconds.
calculate_and_hear() {
  local words=$1 before
  before=$(times_said "$words")
  xdotool key alt+c
  for _ in $(seq 1 200); do
    [ "$(times_said "$words")" -gt "$before" ] && return 0
    sleep 0.1
  done
  echo "FAIL: after Alt+C Orca did not say '$words'; it said:"
  spoken | tail -15
  exit 1
}

await 40 "Startup complete" || { echo "FAIL: Orca did not start"; exit 1; }

xdotool windowactivate --sync "$APP_WINDOW" >/dev/null 2>&1 || xdotool windowfocus --sync "$APP_WINDOW"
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
