// SPDX-License-Identifier: MIT
#pragma once

#include "ui/feedback/window_feedback.h"

class QWidget;

// The system beep, and the modal "Out of Range" box with a single OK button,
// no icon and the program's title as its caption.
class DialogFeedback : public WindowFeedback {
 public:
  explicit DialogFeedback(QWidget* owner) : owner_(owner) {}
  void Beep() override;
  void OutOfRange(const QString& field_and_range) override;

 private:
  QWidget* owner_;
};
