// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QPrinter;
class QWidget;

// The questions the window asks while it saves or prints the worked sight,
// and the answer it gives when that fails. The window only calls these; the
// real answers are the desktop's file dialog, the system's print dialog and
// a message box, and a test puts a recorder in their place so that nothing
// blocks.
class WorkedSightDialogs {
 public:
  virtual ~WorkedSightDialogs() = default;
  // The file to save in, `suggested` offered; empty when the user cancels.
  virtual QString SaveFileName(QWidget* owner, const QString& suggested) = 0;
  // Lets the user choose and set up a printer; false when the user cancels.
  virtual bool SetUpPrinter(QWidget* owner, QPrinter& printer) = 0;
  // The worked sight could not be written to `file`, for `reason`;
  // `file_kept` says that a file was there before and is unchanged.
  virtual void SaveFailed(QWidget* owner, const QString& file, const QString& reason, bool file_kept) = 0;
  // The worked sight could not be printed on `printer` (a printer's name or
  // a file).
  virtual void PrintFailed(QWidget* owner, const QString& printer) = 0;
};
