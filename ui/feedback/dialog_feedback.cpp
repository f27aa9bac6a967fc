// SPDX-License-Identifier: MIT
#include "ui/feedback/dialog_feedback.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

#include "ui/feedback/out_of_range_box.h"

DialogFeedback::DialogFeedback(QWidget* owner) : owner_(owner) {}

void DialogFeedback::Beep() { QApplication::beep(); }

void DialogFeedback::OutOfRange(const QString& field_and_range) {
  line_ = field_and_range;
  if (pending_) return;
  pending_ = true;
  if (!showing_) QMetaObject::invokeMethod(this, &DialogFeedback::showWaiting, Qt::QueuedConnection);
}

void DialogFeedback::showWaiting() {
  if (!pending_ || showing_ || owner_ == nullptr) return;
  pending_ = false;
  showing_ = true;
  std::unique_ptr<QMessageBox> box = MakeOutOfRangeBox(line_, owner_);
  box->exec();  // the answer carries nothing
  showing_ = false;
  if (pending_) QMetaObject::invokeMethod(this, &DialogFeedback::showWaiting, Qt::QueuedConnection);
}
