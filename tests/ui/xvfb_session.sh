# SPDX-License-Identifier: MIT
# Sourced by the window tests that need a real X server. xvfb_start checks
# that the tools it is given (and Xvfb) are installed, starts an Xvfb at 96
# dpi on a display it picks itself and exports DISPLAY; on exit the program
# the test started (its pid in $app) and the server are ended.
# usage: . xvfb_session.sh; xvfb_start TOOL...

xvfb_start() {
  local tool
  for tool in Xvfb xdpyinfo "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
  done
  # Xvfb names the display on a pipe, so that runs side by side never share
  # a server. It resets whenever its last client goes, which the check that
  # it answers would set off just as the program connects: -noreset.
  display_file=$(mktemp)
  # The program keeps its settings under the test's own configuration
  # folder: it starts from none, and leaves the user's alone.
  config_home=$(mktemp -d)
  export XDG_CONFIG_HOME=$config_home
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
  xvfb=$!
  app=
  trap xvfb_end EXIT
  for _ in $(seq 1 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  [ -s "$display_file" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=:$(head -1 "$display_file")
  xdpyinfo >/dev/null 2>&1 || { echo "FAIL: Xvfb did not answer on $DISPLAY"; exit 1; }
}

xvfb_end() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -f "$display_file"
  rm -rf "$config_home"
}

# Waits up to ten seconds for the program's main window; prints its id, or
# fails the test.
xvfb_main_window() {
  local window
  for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --name "^Time Sight of Sun Lower Limb" 2>/dev/null | head -1)
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  echo "FAIL: no window with the program's caption appeared"
  exit 1
}
