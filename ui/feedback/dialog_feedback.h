// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "ui/feedback/window_feedback.h"

class QWidget;

// The system beep, and the modal "Out of Range" box with a single OK button,
// no icon and the program's title as its caption.
//
// The box opens from the event loop, once the change that asked for it has
// been delivered whole: a screen reader or an automation tool that set the
// text through the accessibility interface gets its answer at once rather
// than waiting on a modal box, and a screen reader has heard of the new text
// before the box takes the focus. Asked again while one is waiting or open,
// it shows the latest line once more after that one closes.
class DialogFeedback : public QObject, public WindowFeedback {
 public:
  explicit DialogFeedback(QWidget* owner);
  void Beep() override;
  void OutOfRange(const QString& field_and_range) override;

 private:
  void showWaiting();

  QPointer<QWidget> owner_;
  QString line_;          // the line of the next box to show
  bool pending_ = false;  // a box is asked for and not yet shown
  bool showing_ = false;
};
