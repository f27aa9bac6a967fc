#!/usr/bin/env bash
# Builds timesight and opens its window. Installs what is missing first
# (scripts/setup.sh), then configures and builds with CMake and Ninja into
# build/. On a machine without a display the window is shown on a virtual X
# screen that a VNC viewer reaches on 127.0.0.1 only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target timesight

program=build/app/timesight
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

# No display: a private X server, and a VNC server bound to the loopback
# interface, so that no other machine can reach the window.
port=${TIMESIGHT_VNC_PORT:-5900}
for n in $(seq 20 99); do [ -e "/tmp/.X$n-lock" ] || break; done
Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" ${vnc:-} 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
x11vnc -display ":$n" -localhost -rfbport "$port" -forever -shared -nopw -quiet >/dev/null 2>&1 &
vnc=$!
echo "This machine has no display, so the window is shown over VNC: connect a VNC viewer to 127.0.0.1:$port."
DISPLAY=":$n" QT_QPA_PLATFORM=xcb "$program"
