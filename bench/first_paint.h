// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QFont>
#include <QObject>
#include <QSize>
#include <memory>

#include "ui/feedback/window_feedback.h"

class QWidget;

// No beep and no message box while measuring.
class Silent : public WindowFeedback {
 public:
  void Beep() override {}
  void OutOfRange(const QString&) override {}
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// A program starts with the style's pixmaps of bevels, frames and arrows
// still to be drawn; each window measured starts so, not with those an
// earlier window left in the cache.
void ColdStart();

// Shows the window and runs the event loop until it has been painted once.
void ShowUntilPainted(QWidget& window);

// The anchor: the controls of the main window's table as plain widgets of
// their kinds, at their places, with their captions and lists, in the
// window's font, and nothing else (no rules, no accessibility, no wiring).
std::unique_ptr<QWidget> PlainControlsWindow(QSize size, const QFont& font);
