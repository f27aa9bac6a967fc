// SPDX-License-Identifier: MIT
#include "ui/position/position_link.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QWidget>

#include "position/time_sight_line.h"
#include "ui/position/position_window.h"

PositionLink::PositionLink(QWidget* window, WorkedSightDialogs& dialogs, std::function<CorrectionSettings()> corrections,
                           std::function<bool()> held)
    : QObject(window), window_(window), dialogs_(dialogs), corrections_(std::move(corrections)), held_(std::move(held)) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), window);
  connect(shortcut, &QShortcut::activated, this, &PositionLink::open);
  action_ = new QAction(tr("P&osition…"), this);
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  action_->setShortcutContext(Qt::WidgetShortcut);
  connect(action_, &QAction::triggered, this, &PositionLink::open);
}

PositionLink::~PositionLink() { delete position_.data(); }

void PositionLink::addSight(const SightInputs& in, const SightWork& w) {
  // Ticking "Round to table values" works the same sight again: it is
  // still one sight.
  if (!sights_.empty()) {
    const auto& [last_in, last_w] = sights_.back();
    TimeSightFigures a = FiguresOf(last_in, last_w), b = FiguresOf(in, w);
    if (a.gmt == b.gmt && a.ho == b.ho && a.dec == b.dec && a.eqt == b.eqt && a.morning == b.morning && last_w.Lat == w.Lat)
      return;
  }
  sights_.emplace_back(in, w);
  if (position_) position_->addSight(in, w);
}

void PositionLink::open() {
  if (held_()) return QApplication::beep();
  if (!position_) {
    position_ = new PositionWindow(dialogs_, corrections_);
    position_->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& [in, w] : sights_) position_->addSight(in, w);
    position_->resize(position_->sizeHint().expandedTo(QSize(980, 600)));
  }
  position_->show();
  position_->raise();
  position_->activateWindow();
}

PositionWindow* PositionLink::positionWindow() const { return position_; }
