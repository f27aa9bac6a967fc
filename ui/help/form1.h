#pragma once

#include <QWidget>

class QPlainTextEdit;

// The help window: a top-level window of its own, without an owner, showing
// the fixed help text in the box `Text1`. Closing it discards it, edits and
// all.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  Form1();

  QPlainTextEdit* Text1() const { return text1_; }

 private:
  QPlainTextEdit* text1_;
};
