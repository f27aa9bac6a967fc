// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QPlainTextEdit;

// The help window: a top-level window of its own, without an owner, showing
// the fixed help text in the read-only box `Text1`. Escape closes it, as its
// close button does.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  Form1();

  QPlainTextEdit* Text1() const { return text1_; }

 private:
  QPlainTextEdit* text1_;
};
