// SPDX-License-Identifier: MIT
#include "ui/look/box_text_line.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

QRect BoxTextLine(const QLineEdit& box) {
  constexpr int kSideMargin = 2;  // pixels, the box's own
  QStyleOptionFrame frame;
  frame.initFrom(&box);
  frame.rect = box.rect();
  frame.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
  frame.midLineWidth = 0;
  frame.state |= QStyle::State_Sunken;
  QRect room = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box).marginsRemoved(box.textMargins());
  const int height = box.fontMetrics().height();
  return {room.x() + kSideMargin, room.y() + (room.height() - height + 1) / 2, room.width() - 2 * kSideMargin, height};
}
