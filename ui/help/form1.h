// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// The help window: a top-level window of its own, without an owner, showing
// the fixed help text in the read-only box `Text1`. Escape closes it, as its
// close button does. Under the text, on the box, the keys that open what the
// window's face does not show: `Keys`.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  Form1();

  QPlainTextEdit* Text1() const { return text1_; }
  QLabel* Keys() const { return keys_; }

 private:
  QPlainTextEdit* text1_;
  QLabel* keys_;
};
