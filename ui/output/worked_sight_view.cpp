// SPDX-License-Identifier: MIT
#include "ui/output/worked_sight_view.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "output/print_surface.h"
#include "ui/output/focus_mark.h"
#include "ui/output/worked_sight_accessible.h"
#include "ui/window/twips.h"
#include "ui/window/window_fonts.h"

namespace {

// Lines as one text, each ended by a newline.
QString TextOfLines(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) {
    text += QString::fromStdString(line);
    text += QLatin1Char('\n');
  }
  return text;
}

}  // namespace

WorkedSightView::WorkedSightView(const PrintSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  InstallWorkedSightAccessible();
  setObjectName(QStringLiteral("outputArea"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  copy_ = new QAction(QStringLiteral("Copy worked sight"), this);
  copy_->setObjectName(QStringLiteral("actCopyWorkedSight"));
  // Nothing to copy until the first worked sight.
  copy_->setEnabled(false);
  connect(copy_, &QAction::triggered, this, &WorkedSightView::CopyWorkedSight);
  addAction(copy_);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void WorkedSightView::Printed(bool worked_sight) {
  shows_worked_sight_ = worked_sight;
  // A notice of why no worked sight could be made is no worked sight to
  // compare a hand reduction with.
  copy_->setEnabled(worked_sight);
  // Tab reaches the printed text, so that a screen reader can read it.
  std::vector<std::string> lines = surface_.Lines();
  setFocusPolicy(lines.empty() ? Qt::NoFocus : Qt::TabFocus);
  if (lines != announced_) {
    // The texts are made only for assistive technology that listens.
    if (QAccessible::isActive()) {
      QAccessibleTextUpdateEvent changed(this, 0, TextOfLines(announced_), TextOfLines(lines));
      QAccessible::updateAccessibility(&changed);
    }
    announced_ = std::move(lines);
  }
  update();
}

QString WorkedSightView::ShownText() const { return TextOfLines(surface_.Lines()); }

void WorkedSightView::CopyWorkedSight() const {
  if (!shows_worked_sight_) return;
  QGuiApplication::clipboard()->setText(ShownText());
}

const CharacterCells& WorkedSightView::Cells() const {
  if (!cells_ || surface_.FontName() != cells_family_) {
    cells_family_ = surface_.FontName();
    cells_.emplace(PrintFont(cells_family_));
  }
  return *cells_;
}

// The surface's top is measured from the window's client area.
int WorkedSightView::TextTop() const {
  return TwipsToPixels(surface_.Top(), screen()->logicalDotsPerInchY()) - y();
}

QRect WorkedSightView::CellRect(int line, int column) const {
  const CharacterCells& cells = Cells();
  // Cells abut: each runs from its column's start to the next one's.
  int left = static_cast<int>(std::floor(column * cells.column_width));
  int right = static_cast<int>(std::floor((column + 1) * cells.column_width));
  int top = TextTop() + line * cells.line_height;
  return {QPoint(left, top), QPoint(right - 1, top + cells.line_height - 1)};
}

// The view is kept as a picture: the window's background with the printed
// lines on it, shown again as it is when the window is uncovered or the same
// sight printed again, and drawn afresh only when the lines, their font, the
// colours, the view's size or the screen's scale change. The view paints all
// of itself, so nothing is painted under it first.
void WorkedSightView::paintEvent(QPaintEvent*) {
  LinesLook look{surface_.Lines(), surface_.FontName(), palette().color(QPalette::WindowText),
                 palette().color(QPalette::Window), size(), devicePixelRatioF(), TextTop()};
  if (picture_.isNull() || look != drawn_) {
    picture_ = DrawLines(look, Cells());
    drawn_ = std::move(look);
  }
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), picture_);
  if (hasFocus()) DrawFocusMark(painter, *this);
}
