// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader what a calculation gave, without taking the focus
// from the entry the user is in. Qt 6.4 has no announcement event, so the
// result is given as a notification that shows itself: Orca, as most screen
// readers, speaks a notification when it appears. The widget draws nothing
// and takes no room.
class ResultAnnouncer : public QWidget {
  Q_OBJECT

 public:
  explicit ResultAnnouncer(QWidget* parent);

  // Speaks `text` as a new notification, also when it repeats the last one.
  void announce(const QString& text);
  // The last text announced; empty before the first.
  QString announced() const { return announced_; }

 private:
  QString announced_;
};

// Makes QAccessible build the notification interface of every announcer.
void InstallResultAnnouncerAccessible();
