// SPDX-License-Identifier: MIT
#include "ui/copy_save_print/desktop_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "ui/look/application_title.h"

namespace {

void Warn(QWidget* owner, const QString& text, const QString& detail) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok, owner);
  box.setInformativeText(detail);
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.exec();  // the answer carries nothing
}

}  // namespace

QString DesktopDialogs::SaveFileName(QWidget* owner, const QString& suggested) {
  return QFileDialog::getSaveFileName(
      owner, QCoreApplication::translate("DesktopDialogs", "Save worked sight"), suggested,
      QCoreApplication::translate("DesktopDialogs", "Text files (*.txt);;All files (*)"));
}

bool DesktopDialogs::SetUpPrinter(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, owner);
  dialog.setWindowTitle(QCoreApplication::translate("DesktopDialogs", "Print worked sight"));
  // The worked sight is one page and has no selection of its own.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted;
}

void DesktopDialogs::SaveFailed(QWidget* owner, const QString& file, const QString& reason) {
  Warn(owner,
       QCoreApplication::translate("DesktopDialogs", "The worked sight was not saved to %1.")
           .arg(QDir::toNativeSeparators(file)),
       QCoreApplication::translate("DesktopDialogs", "%1. A file that was there before is unchanged.").arg(reason));
}

void DesktopDialogs::PrintFailed(QWidget* owner, const QString& printer) {
  Warn(owner, QCoreApplication::translate("DesktopDialogs", "The worked sight was not printed."),
       QCoreApplication::translate("DesktopDialogs", "%1 could not be opened for printing.").arg(printer));
}
