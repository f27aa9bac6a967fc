// SPDX-License-Identifier: MIT
#include "ui/feedback/out_of_range_box.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>


int CaptionRoom(const QString& caption) {
  QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  // A title-bar button is about as wide as the bar is high, and the bar a
  // little higher than its text.
  int button = metrics.height() + 8;
  constexpr int kIconAndButtons = 4;
  int margins = 4 * metrics.averageCharWidth();
  return metrics.horizontalAdvance(caption) + kIconAndButtons * button + margins;
}

std::unique_ptr<QMessageBox> MakeOutOfRangeBox(const QString& field_and_range, QWidget* owner) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon,
                                           QCoreApplication::translate("OutOfRangeBox", "Entry out of range"),
                                           QCoreApplication::translate("OutOfRangeBox", "Out of Range"),
                                           QMessageBox::NoButton, owner);
  box->setInformativeText(field_and_range);
  box->setTextFormat(Qt::PlainText);
  // A button of our own: the standard OK button carries the style's icon.
  QPushButton* ok = box->addButton(QCoreApplication::translate("OutOfRangeBox", "OK"), QMessageBox::AcceptRole);
  ok->setIcon(QIcon());
  box->setDefaultButton(ok);
  box->setEscapeButton(ok);
  // The box sizes itself from its layout whenever it is shown; a strut across
  // the layout keeps it at least as wide as its caption needs.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    grid->addItem(new QSpacerItem(CaptionRoom(box->windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box;
}
