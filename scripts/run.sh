#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds timesight and opens its window. Installs what is missing first
# (scripts/setup.sh), then configures and builds with CMake and Ninja into
# build/. On a machine without a display the window is shown on a private
# virtual X screen that only this run can reach, through a VNC server on
# 127.0.0.1 that asks for a password made for this run.
#
#   TIMESIGHT_VNC_PORT     the VNC port (default: the first free from 5900);
#                          a port that is taken is a failure, never a
#                          silent move elsewhere
#   TIMESIGHT_PROGRAM      run this program instead of the window, without
#                          building (the tests give a probe)
#   TIMESIGHT_RUN_SECONDS  end the run after this many seconds (default: when
#                          the window closes)
#
# Why a password over loopback TCP and not a Unix socket: every VNC viewer
# (and ssh -L, to reach it from another machine) speaks TCP, few take a
# socket path. Loopback keeps other machines out; the password, which lives
# only in a mode 0700 directory and on this terminal, keeps out the other
# users of this machine. The X server takes only clients with this run's
# cookie.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

fail() {
  echo "run: $*" >&2
  exit 1
}

if [ -n "${TIMESIGHT_PROGRAM:-}" ]; then
  program=$TIMESIGHT_PROGRAM
else
  bash scripts/setup.sh
  cmake -S . -B build -G Ninja >/dev/null
  cmake --build build --target timesight
  program=build/app/timesight
fi
limit=()
[ -n "${TIMESIGHT_RUN_SECONDS:-}" ] && limit=(timeout "$TIMESIGHT_RUN_SECONDS")

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "${limit[@]}" "$program"
fi

for tool in Xvfb xauth x11vnc ss /usr/bin/python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup.sh installs it"
done

# Everything of this run lives in one directory that only its owner can
# enter, and goes with it on every exit.
private=$(mktemp -d "${XDG_RUNTIME_DIR:-${TMPDIR:-/tmp}}/timesight-run.XXXXXX")
chmod 0700 "$private"
xvfb=
vnc=
app=
cleanup() {
  local pid
  for pid in $app $vnc $xvfb; do kill "$pid" 2>/dev/null || true; done
  for pid in $app $vnc $xvfb; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$private"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# The X server: a cookie made for this run, and a display number that the
# server itself finds free and names on a pipe (-displayfd), so that a
# number in use by another server, lock file or not, is never shared.
export XAUTHORITY=$private/Xauthority
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$private/server-auth"
: >"$XAUTHORITY"
# The cookie goes to xauth on its input, never on a command line that ps
# shows. The server takes every cookie of its file, whatever display it names.
echo "add :0 MIT-MAGIC-COOKIE-1 $cookie" | xauth -q -f "$private/server-auth" source -
Xvfb -displayfd 3 -auth "$private/server-auth" -screen 0 1280x800x24 -nolisten tcp \
  3>"$private/display" >"$private/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do
  [ -s "$private/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$private/display" ] || fail "the virtual X server did not start: $(tail -1 "$private/xvfb.log")"
display=:$(head -1 "$private/display")
echo "add $display MIT-MAGIC-COOKIE-1 $cookie" | xauth -q -f "$XAUTHORITY" source -
unset cookie

# The VNC server, on IPv4 loopback only: with IPv6 off, a port that is
# taken on 127.0.0.1 is a failure instead of a quiet move to ::1. The
# library under x11vnc opens its own IPv6 socket on every interface when the
# port is 5900, its default, unless -rfbportv6 -1 shuts it.
password=$(/usr/bin/python3 scripts/vnc_auth.py store "$private/vnc-passwd") ||
  fail "could not make the VNC password"
if [ -n "${TIMESIGHT_VNC_PORT:-}" ]; then
  port_choice=(-rfbport "$TIMESIGHT_VNC_PORT")
else
  port_choice=(-autoport 5900)
fi
x11vnc -display "$display" -auth "$XAUTHORITY" -rfbauth "$private/vnc-passwd" -listen 127.0.0.1 -no6 -noipv6 -rfbportv6 -1 \
  "${port_choice[@]}" -forever -shared -quiet >"$private/vnc.out" 2>"$private/vnc.log" &
vnc=$!
port=
for _ in $(seq 1 100); do
  port=$(sed -n 's/^PORT=\([0-9][0-9]*\)$/\1/p' "$private/vnc.out" | head -1)
  [ -n "$port" ] && break
  kill -0 "$vnc" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$port" ] || [ "$port" = 0 ]; then
  if [ -n "${TIMESIGHT_VNC_PORT:-}" ]; then
    fail "the VNC server could not listen on 127.0.0.1:$TIMESIGHT_VNC_PORT (taken?); choose another TIMESIGHT_VNC_PORT or leave it unset"
  fi
  fail "the VNC server did not start: $(grep -v '^$' "$private/vnc.log" | tail -1)"
fi
# Trust only what the system says is listening: this x11vnc, on 127.0.0.1,
# on the port it names.
listening=$(ss -Hltnp "sport = :$port" 2>/dev/null | grep -F "pid=$vnc," || true)
if ! grep -qE "[[:space:]]127\.0\.0\.1:$port[[:space:]]" <<<"$listening"; then
  fail "the VNC server names port $port but is not listening on 127.0.0.1:$port"
fi
if grep -vqE "[[:space:]]127\.0\.0\.1:$port[[:space:]]" <<<"$listening"; then
  fail "the VNC server listens on more than 127.0.0.1:$port"
fi

echo "This machine has no display, so the window is shown over VNC: connect a VNC viewer to 127.0.0.1:$port with the password $password (good for this run only)."
unset password
DISPLAY=$display QT_QPA_PLATFORM=xcb "${limit[@]}" "$program" &
app=$!
status=0
wait "$app" || status=$?
app=
exit "$status"
