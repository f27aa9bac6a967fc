// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

// A drop-down list drawn with its window's palette itself where its own is
// the same. Each control holds a copy of the window's palette of its own,
// and the style keeps its drawing of a list's frame by the copy it was
// drawn with, so two lists of one size and look were each drawn afresh
// when the window first appeared.
class DropDownList : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void initStyleOption(QStyleOptionComboBox* option) const override;
};
