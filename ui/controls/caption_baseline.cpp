// SPDX-License-Identifier: MIT
#include "ui/controls/caption_baseline.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

// The top of the line a box sets its text in, in its own pixels: the style's
// room for the text less the box's text margins, the line centred in it
// (QLineEdit rounds the half of an odd leftover down).
int TextLineTop(const QLineEdit& box) {
  QStyleOptionFrame frame;
  frame.initFrom(&box);
  frame.rect = box.rect();
  frame.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
  frame.midLineWidth = 0;
  frame.state |= QStyle::State_Sunken;
  QRect room = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box).marginsRemoved(box.textMargins());
  return room.y() + (room.height() - box.fontMetrics().height() + 1) / 2;
}

}  // namespace

void SetOnBaselineOf(QLabel* caption, const QLineEdit* box) {
  caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Both faces are the window's, so that the same top gives the same baseline;
  // a caption drawn tighter keeps its face's ascent.
  int ascent_difference = box->fontMetrics().ascent() - caption->fontMetrics().ascent();
  int top = box->y() + TextLineTop(*box) + ascent_difference - caption->y();
  QMargins margins = caption->contentsMargins();
  margins.setTop(std::max(0, top));
  caption->setContentsMargins(margins);
}
