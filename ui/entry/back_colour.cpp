// SPDX-License-Identifier: MIT
#include "ui/entry/back_colour.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QWidget>

#include "ui/entry/contrast.h"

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

namespace {

// Red is said to a screen reader too, in the words it uses for an invalid
// entry, before the range the box's tooltip gives. Qt 6.4 has no
// invalid-entry state, so the mark goes with the box's description, which a
// screen reader speaks with the box and again when it changes.
void DescribeMark(QWidget* box, BackColour colour, const QString& reason = {}) {
  QString description;
  if (colour == BackColour::Error) {
    // A refusal's reason names the range itself.
    description = QCoreApplication::translate("BackColour", "Invalid entry.") + QLatin1Char(' ') +
                  (reason.isEmpty() ? box->toolTip() : reason);
  }
  if (box->accessibleDescription() != description) box->setAccessibleDescription(description);
}

void Paint(QWidget* box, BackColour colour) {
  const QPalette system = QApplication::palette();
  QPalette palette = box->palette();
  // Every colour group, so that a disabled box shows its grey too.
  QColor back = BackColourValue(colour, system);
  palette.setColor(QPalette::Base, back);
  // The text stays readable on every back colour, also while the box is
  // shut: the system's grey text on the grey of a disabled box is not.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Text, ReadableTextOn(back, system.color(group, QPalette::Text)));
  }
  box->setPalette(palette);
}

}  // namespace

void SetBackColour(QWidget* box, BackColour colour) {
  Paint(box, colour);
  DescribeMark(box, colour);
}

void MarkRefused(QWidget* box, const QString& reason) {
  Paint(box, BackColour::Error);
  DescribeMark(box, BackColour::Error, reason);
}
