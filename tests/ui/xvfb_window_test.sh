#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program on a real X server (Xvfb), finds its main window by its
# caption, checks the size of its client area and closes it as a window
# manager would; the program must then end by itself with exit code 0.
# usage: xvfb_window_test.sh PROGRAM WM_CLOSE
set -u
program=${1:?program}
wm_close=${2:?wm_close}
caption='Time Sight of Sun Lower Limb Using Log-Trig Table (19th Century)'
want_size=672x363  # 10080 x 5445 twips at 96 dpi

# The window needs no session bus; without one, libdbus leaves nothing behind.
export DBUS_SESSION_BUS_ADDRESS=disabled:

. "$(dirname "$0")/xvfb_session.sh"
xvfb_start xdotool xwininfo

QT_QPA_PLATFORM=xcb "$program" &
app=$!

window=$(xvfb_main_window) || { echo "$window"; exit 1; }

name=$(xdotool getwindowname "$window")
[ "$name" = "$caption" ] || { echo "FAIL: caption is '$name'"; exit 1; }
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "$want_size" ] || { echo "FAIL: client area is $size, not $want_size"; exit 1; }

"$wm_close" "$window" || { echo "FAIL: could not ask the window to close"; exit 1; }
for _ in $(seq 1 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "FAIL: the program did not end when its window was closed"; exit 1; fi
wait "$app"
code=$?
app=
[ "$code" -eq 0 ] || { echo "FAIL: the program ended with exit code $code"; exit 1; }
echo "PASS: window '$caption' $size found and closed; exit code 0"
