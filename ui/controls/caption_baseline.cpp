// SPDX-License-Identifier: MIT
#include "ui/controls/caption_baseline.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "ui/look/box_text_line.h"

void SetOnBaselineOf(QLabel* caption, const QLineEdit* box) {
  caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Both faces are the window's, so that the same top gives the same baseline;
  // a caption drawn tighter keeps its face's ascent.
  int ascent_difference = box->fontMetrics().ascent() - caption->fontMetrics().ascent();
  int top = box->y() + BoxTextLine(*box).top() + ascent_difference - caption->y();
  QMargins margins = caption->contentsMargins();
  margins.setTop(std::max(0, top));
  caption->setContentsMargins(margins);
}
