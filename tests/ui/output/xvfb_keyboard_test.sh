#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The worked sight from the keyboard on a real X server (Xvfb), as a user
# meets it: the Menu key and Shift+F10 open the output area's menu at its
# top-left corner, its "Copy worked sight" and Ctrl+C put the thirteen lines
# on the X clipboard, and Ctrl+C in a box with a selection copies that.
# usage: xvfb_keyboard_test.sh PROGRAM
set -u
program=${1:?program}
output_top=146  # the separator line at 2160 twips, 2 pixels thick, at 96 dpi

. "$(dirname "$0")/../xvfb_session.sh"
xvfb_start xdotool xwininfo xclip

DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
app=$!
window=$(xvfb_main_window) || { echo "$window"; exit 1; }
sleep 0.5
left=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {print $4}')
top=$(xwininfo -id "$window" | awk '/Absolute upper-left Y:/ {print $4}')
menu_at="+$left+$((top + output_top))"

key() { xdotool key --delay 80 "$@"; sleep 0.4; }
# A menu is a window of its own, mapped on the root; it is found by where
# its top-left corner is.
menu_open() { xwininfo -root -children | grep -v "$window" | grep -q -- "x[0-9]*$menu_at "; }
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
fail() { echo "FAIL: $*"; exit 1; }

# "Round to table values" from the keyboard works a sight from the empty
# boxes; one Tab more reaches the worked sight.
key shift+Tab space Tab
menu_open && fail "a menu was open before any was asked for"
key Menu
menu_open || fail "the Menu key opened no menu at the output area's top-left ($menu_at)"
key Escape
menu_open && fail "Escape left the menu open"
key shift+F10
menu_open || fail "Shift+F10 opened no menu at the output area's top-left ($menu_at)"
echo -n "before" | xclip -selection clipboard
key Down Return
menu_open && fail "choosing an item left the menu open"
copied=$(clipboard)
[ "$(printf '%s\n' "$copied" | wc -l)" -eq 13 ] || fail "the menu's Copy gave: $copied"
case $copied in *"LONGITUDE BY TIME SIGHT OF THE LOWER LIMB OF THE SUN"*"Longitude = "*) ;; *) fail "copied: $copied" ;; esac

# Ctrl+C in the empty time box copies the worked sight ...
echo -n "before" | xclip -selection clipboard
key Tab ctrl+c
[ "$(clipboard)" = "$copied" ] || fail "Ctrl+C in an empty box gave: $(clipboard)"
# ... and in a box with a selection, the selection.
xdotool type --delay 80 123000
key shift+Home ctrl+c
[ "$(clipboard)" = "123000" ] || fail "Ctrl+C on a selection gave: $(clipboard)"

kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
app=
echo "PASS: Menu key and Shift+F10 open the menu at $menu_at; Copy and Ctrl+C reach the X clipboard"
