// SPDX-License-Identifier: MIT
#include "ui/copy_save_print/desktop_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>


namespace {

// The caption names the problem, as the title bar shows it first.
void Warn(QWidget* owner, const QString& caption, const QString& text, const QString& detail) {
  QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, owner);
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
  // Wide enough that the file a print to file makes shows whole, start
  // included: the dialog offers the document's name in the current folder,
  // or in the home folder when the current one lies outside it.
  QString offered = printer.outputFileName();
  if (offered.isEmpty()) {
    QString folder = QDir::currentPath();
    if (!folder.startsWith(QDir::homePath())) folder = QDir::homePath();
    offered = QDir(folder).filePath(printer.docName() + QStringLiteral(".pdf"));
  }
  QFontMetrics metrics(dialog.font());
  constexpr int kLabelAndButtons = 30;  // characters beside the file field
  int room = metrics.horizontalAdvance(QDir::toNativeSeparators(offered)) +
             kLabelAndButtons * metrics.averageCharWidth();
  QSize hint = dialog.sizeHint();
  dialog.resize(std::max(hint.width(), room), hint.height());
  return dialog.exec() == QDialog::Accepted;
}

void DesktopDialogs::SaveFailed(QWidget* owner, const QString& file, const QString& reason, bool file_kept) {
  Warn(owner, QCoreApplication::translate("DesktopDialogs", "Not saved"),
       QCoreApplication::translate("DesktopDialogs", "The worked sight was not saved to %1.")
           .arg(QDir::toNativeSeparators(file)),
       file_kept ? QCoreApplication::translate("DesktopDialogs", "%1. The file that was there before is unchanged.")
                       .arg(reason)
                 : QCoreApplication::translate("DesktopDialogs", "%1. No file was made.").arg(reason));
}

void DesktopDialogs::PrintFailed(QWidget* owner, const QString& printer) {
  Warn(owner, QCoreApplication::translate("DesktopDialogs", "Not printed"),
       QCoreApplication::translate("DesktopDialogs", "The worked sight was not printed."),
       QCoreApplication::translate("DesktopDialogs", "%1 could not be opened for printing.").arg(printer));
}
