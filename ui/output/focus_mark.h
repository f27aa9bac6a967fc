#pragma once

class QPainter;
class QWidget;

// The style's focus rectangle just inside `widget`'s edges: a keyboard user
// sees that the output area has the focus.
void DrawFocusMark(QPainter& painter, const QWidget& widget);
