// SPDX-License-Identifier: MIT
#include "ui/output/focus_mark.h"

#include <QPainter>
#include <QWidget>

void DrawFocusMark(QPainter& painter, const QWidget& widget) {
  constexpr int kWidth = 2;  // pixels, as the separator line
  QColor mark = widget.palette().color(QPalette::Highlight);
  int w = widget.width();
  int h = widget.height();
  painter.fillRect(0, 0, w, kWidth, mark);
  painter.fillRect(w - kWidth, 0, kWidth, h, mark);
  painter.fillRect(0, h - kWidth, w, kWidth, mark);
}
