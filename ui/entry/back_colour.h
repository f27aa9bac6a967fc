// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class QPalette;
class QString;
class QWidget;

// The three back colours of an entry box: its normal colour (the system's
// window background, as every box starts), red for a value out of range, and
// the grey of an inactive border for the latitude minutes while they are shut.
enum class BackColour { Normal, Error, Grey };

QColor BackColourValue(BackColour colour, const QPalette& system);
void SetBackColour(QWidget* box, BackColour colour);

// Red, for a text the box cannot hold, with the reason said to a screen
// reader before the range. The next change of the text clears it.
void MarkRefused(QWidget* box, const QString& reason);
