#!/usr/bin/env bash
# Builds timesight and opens its window. Installs what is missing first
# (scripts/setup.sh), then configures and builds with CMake and Ninja into
# build/. On a machine without a display the window is shown through Qt's own
# VNC server on 127.0.0.1 instead.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target timesight

program=build/app/timesight
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  port=${TIMESIGHT_VNC_PORT:-5900}
  plugins=$(find /usr/lib -path '*qt6/plugins/platforms/libqvnc.so' -print -quit 2>/dev/null || true)
  if [ -z "$plugins" ]; then
    echo "This machine has no display, and Qt's VNC platform (Debian package qt6-qpa-plugins) is not installed." >&2
    exit 1
  fi
  echo "This machine has no display, so the window is shown over VNC instead: connect a VNC viewer to 127.0.0.1:$port."
  # Qt's VNC server has no option to choose its address: it also answers on
  # the machine's other interfaces.
  exec "$program" -platform "vnc:port=$port:size=1024x768"
fi
exec "$program"
