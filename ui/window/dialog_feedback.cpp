#include "ui/window/dialog_feedback.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/window/application_title.h"

void DialogFeedback::Beep() { QApplication::beep(); }

void DialogFeedback::OutOfRange() {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle), QStringLiteral("Out of Range"),
                  QMessageBox::Ok, owner_);
  box.exec();  // the answer carries nothing
}
