// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// Real input through the X server that the program runs on (Xvfb in the
// tests), made by other programs exactly as a user's devices would make it:
// xdotool for keys and the pointer, xclip for the clipboard and the primary
// selection, and a small program of our own as the source of a drag. Each
// call returns once the window has had every event it caused.
namespace x_input {

// Keys as xdotool names them: "ctrl+v", "shift+Insert", "BackSpace".
bool Key(const QString& keys);
bool Type(const QString& text);
// A click with button 1, 2 (middle) or 3 at a point of the screen.
bool Click(QPoint at, int button);
bool FocusWindow(unsigned long window);
// Makes another program the owner of "clipboard" or "primary" with `text`.
bool Offer(const char* selection, const QString& text);
// Drags `text` from another program's window and lets go at `to`. False if
// the drag could not be made; `dropped` tells whether the target took it.
bool DragText(const QString& text, QPoint to, bool& dropped);

}  // namespace x_input
