// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

class QLineEdit;

// The line an entry box sets its text in, in the box's own pixels, as the
// box places it: the style's room for the text less the box's text margins,
// a line of the font's height centred in it (the half of an odd leftover
// rounded down), and the box's small margin at either side.
QRect BoxTextLine(const QLineEdit& box);
