// SPDX-License-Identifier: MIT
#include "ui/controls/option_pair.h"

#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "ui/controls/window_styles.h"

void MatchOptionButtons(const std::vector<QRadioButton*>& options, WindowStyle& style) {
  if (options.empty()) return;
  int lowest = options.front()->height();
  for (QRadioButton* option : options) lowest = std::min(lowest, option->height());
  QRadioButton* first = options.front();
  int circle = first->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, first);
  // A circle one pixel lower than the lowest button is drawn whole instead
  // of cut off.
  int size = std::min(circle, lowest - 1);
  for (QRadioButton* option : options) {
    bool side_by_side = std::any_of(options.begin(), options.end(), [option](const QRadioButton* other) {
      return other != option && other->y() == option->y();
    });
    // The content of a taller button keeps to the top of the lowest one's
    // height, so that the centres meet.
    int below = side_by_side ? option->height() - lowest : 0;
    if (size == circle && below == 0) continue;
    style.setOptionLook(option, {size, below});
    option->setStyle(&style);
  }
}
