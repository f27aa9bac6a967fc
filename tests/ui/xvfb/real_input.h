// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QStringList>

// Input from the X server itself, made with xdotool, as a mouse or keyboard
// makes it: what synthetic Qt events cannot show.
bool Xdotool(const QStringList& arguments);
// Moves the real pointer to a point of the screen, in Qt's global
// coordinates (the screen is not scaled in these tests).
bool MovePointerTo(QPoint global);
