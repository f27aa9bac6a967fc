#!/usr/bin/env bash
# Runs the real-input window tests on their own X server (Xvfb, on the xcb
# platform), where xdotool and xclip reach the window as a user's keyboard,
# mouse and other programs do.
# usage: xvfb_monkey_test.sh MONKEY_X_TESTS [gtest options]
set -u
tests=${1:?tests}
shift

for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

# Xvfb picks a free display itself and names it on a pipe, so that runs side
# by side never share a server; -noreset keeps it from resetting whenever its
# last client goes.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  # xclip, left serving a selection, ends with the server.
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 1 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$display_file")

# No session bus: nothing here needs one.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$tests" "$@"
