// SPDX-License-Identifier: MIT
#include "ui/controls/places_frame.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Half way from the window's colour to its text colour: a line that shows
// on a light and on a dark window alike, quieter than text.
QColor Between(const QColor& a, const QColor& b) {
  return QColor::fromRgbF((a.redF() + b.redF()) / 2, (a.greenF() + b.greenF()) / 2, (a.blueF() + b.blueF()) / 2);
}

}  // namespace

PlacesFrame::PlacesFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
  setAutoFillBackground(false);  // the window shows through
}

QRect PlacesFrame::captionRect() const {
  QFontMetrics metrics(font());
  // The caption stands a little in from the left border, as on a paper form.
  int indent = metrics.averageCharWidth();
  return {indent, 0, metrics.horizontalAdvance(title()), metrics.height()};
}

int PlacesFrame::borderTop() const { return captionRect().center().y(); }

QColor PlacesFrame::borderColour() const {
  return Between(palette().color(QPalette::Window), palette().color(QPalette::WindowText));
}

void PlacesFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The caption is measured once, for its place and the border's alike.
  QRect caption = captionRect();
  int top = caption.center().y();
  int right = width() - 1;
  int bottom = height() - 1;
  int gap = QFontMetrics(font()).averageCharWidth() / 2;  // clear of the caption's first and last letter
  painter.setPen(borderColour());
  painter.drawLine(0, top, std::max(0, caption.left() - gap), top);
  painter.drawLine(std::min(right, caption.right() + gap), top, right, top);
  painter.drawLine(0, top, 0, bottom);
  painter.drawLine(right, top, right, bottom);
  painter.drawLine(0, bottom, right, bottom);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}
