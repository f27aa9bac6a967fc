#include "ui/entry/back_colour.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

QColor BackColourValue(BackColour colour, const QPalette& system) {
  switch (colour) {
    case BackColour::Normal:
      return system.color(QPalette::Active, QPalette::Base);
    case BackColour::Error:
      return QColor(255, 0, 0);
    case BackColour::Grey:
      return system.color(QPalette::Inactive, QPalette::Mid);
  }
  return {};
}

void SetBackColour(QWidget* box, BackColour colour) {
  QPalette palette = box->palette();
  // Every colour group, so that a disabled box shows its grey too.
  palette.setColor(QPalette::Base, BackColourValue(colour, QApplication::palette()));
  box->setPalette(palette);
}
