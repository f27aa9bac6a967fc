#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs COMMAND against a private X server (Xvfb on a display it picks
# itself), with Qt on its X11 platform and no session bus.
# usage: on_xvfb.sh COMMAND [ARGS...]
set -u
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGS...]"; exit 2; }
. "$(dirname "$0")/../xvfb_session.sh"
xvfb_start xdotool
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
"$@"
exit $?
