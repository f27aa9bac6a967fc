#!/usr/bin/env bash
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

for tool in Xvfb xdotool xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

# Xvfb picks a free display itself and names it on a pipe, so that runs side
# by side never share a server.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 1 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$display_file")
xdpyinfo >/dev/null 2>&1 || { echo "FAIL: Xvfb did not answer on $DISPLAY"; exit 1; }

QT_QPA_PLATFORM=xcb "$program" &
app=$!

window=
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --name "^Time Sight of Sun Lower Limb" 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window with the program's caption appeared"; exit 1; }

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
