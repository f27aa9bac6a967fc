// SPDX-License-Identifier: MIT
#include "ui/controls/wheel_guard.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class WheelGuard : public QObject {
 public:
  explicit WheelGuard(QWidget* list) : QObject(list), list_(list) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == list_ && event->type() == QEvent::Wheel && !list_->hasFocus()) {
      // Ignored and filtered: the list never sees it, and the application
      // offers it to the list's parents in turn.
      event->ignore();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* list_;
};

}  // namespace

void IgnoreWheelWithoutFocus(QWidget* list) { list->installEventFilter(new WheelGuard(list)); }
