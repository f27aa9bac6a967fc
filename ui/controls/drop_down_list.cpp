// SPDX-License-Identifier: MIT
#include "ui/controls/drop_down_list.h"

#include <QStyleOptionComboBox>

void DropDownList::initStyleOption(QStyleOptionComboBox* option) const {
  QComboBox::initStyleOption(option);
  // The same colours, under the window palette's name.
  const QPalette& shared = window()->palette();
  if (option->palette == shared) option->palette = shared;
}
