// SPDX-License-Identifier: MIT
#include "ui/feedback/dialog_feedback.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/feedback/out_of_range_box.h"

void DialogFeedback::Beep() { QApplication::beep(); }

void DialogFeedback::OutOfRange(const QString& field_and_range) {
  std::unique_ptr<QMessageBox> box = MakeOutOfRangeBox(field_and_range, owner_);
  box->exec();  // the answer carries nothing
}
