// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QWidget;

// Lines in the highlight colour along `widget`'s top, right and bottom
// edges: a keyboard user sees that the output area has the focus. The left
// edge stays clear, since the first column of print starts right there.
void DrawFocusMark(QPainter& painter, const QWidget& widget);
