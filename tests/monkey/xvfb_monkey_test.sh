#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the real-input window tests on their own X server (Xvfb, on the xcb
# platform), where xdotool and xclip reach the window as a user's keyboard,
# mouse and other programs do. xclip, left serving a selection, ends with the
# server.
# usage: xvfb_monkey_test.sh MONKEY_X_TESTS [gtest options]
set -u
tests=${1:?tests}
shift

. "$(dirname "$0")/../ui/xvfb_session.sh"
xvfb_start xdotool xclip

# No session bus: nothing here needs one.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$tests" "$@"
