#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Run by a11y_session.sh: starts the Orca screen reader beside the program,
# works two sights in the main window as a user would (the reference sight in
# the morning, then the same altitude at the same hour angle after noon),
# opens the Position window with Ctrl+F, gives the run and works the fix, and
# checks that Orca speaks the fix when it is shown.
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
xdotool key --delay 100 Tab shift+Tab
await 20 "focus: for \[text | Greenwich mean time" || { echo "FAIL: Orca never met the time box"; exit 1; }

entries=(123000 Tab 10 Tab 00.0 Tab Tab 40 Tab 00.0 Tab Tab Tab 5 Tab 0 Tab Tab 30 Tab 00.0)
for entry in "${entries[@]}"; do
  if [ "$entry" = Tab ]; then xdotool key --delay 60 Tab; else xdotool type --delay 60 "$entry"; fi
done
await_typed "Sextant altitude, minutes" 3 0
longitude="Longitude 67 degrees 29.7 minutes West"
calculate_and_hear "$longitude"

# The afternoon sight: a click in the time box (1200, 120 twips: 80, 8
# pixels at 96 dpi), its new time, and a click on "Afternoon".
focused_time() { grep -c "focus: for \[text | Greenwich mean time" "$log"; }
before=$(focused_time)
xdotool mousemove --window "$APP_WINDOW" 88 15 click 1
for _ in $(seq 1 200); do [ "$(focused_time)" -gt "$before" ] && break; sleep 0.1; done
[ "$(focused_time)" -gt "$before" ] || { echo "FAIL: a click did not take the focus to the time box"; exit 1; }
xdotool key ctrl+a
xdotool type --delay 60 201958
await_typed "Greenwich mean time, hours minutes seconds" 5 8
xdotool mousemove --window "$APP_WINDOW" 596 62 click 1
sleep 0.5
calculate_and_hear "$longitude"

# Ctrl+F opens the Position window with its focus on the list of sights;
# ten Tabs reach the course, past the Remove button and the noon sight.
xdotool key ctrl+f
await 20 "focus: for \[list" || { echo "FAIL: Orca never met the Position window's list"; spoken | tail -5; exit 1; }
for _ in $(seq 1 10); do xdotool key --delay 80 Tab; done
await 20 "focus: for \[text | Course, true" || { echo "FAIL: Orca never met the course box"; spoken | tail -5; exit 1; }
xdotool type --delay 60 90
xdotool key --delay 80 Tab
xdotool type --delay 60 20
await_typed "Run, miles" 1 0
xdotool key alt+w
for _ in $(seq 1 200); do
  spoken | grep -q "Fix [0-9]" && break
  sleep 0.1
done
spoken | grep -q "Fix [0-9]" || { echo "FAIL: Orca did not speak the fix; it said:"; spoken | tail -15; exit 1; }
echo "PASS: Orca said:"
spoken | grep -e "$longitude" -e "Fix [0-9]"
