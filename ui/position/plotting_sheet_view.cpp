// SPDX-License-Identifier: MIT
#include "ui/position/plotting_sheet_view.h"

#include <QPainter>

#include "ui/look/texts.h"
#include "ui/position/sheet_painter.h"

PlottingSheetView::PlottingSheetView(QWidget* parent) : QWidget(parent) {
  setAccessibleName(tr("Plotting sheet"));
  setMinimumSize(320, 240);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setContent({});
}

void PlottingSheetView::setContent(const SheetContent& content) {
  content_ = content;
  setAccessibleDescription(QString::fromStdString(sheet().description));
  update();
}

PlottingSheet PlottingSheetView::sheetAt(QSizeF size) const {
  return MakePlottingSheet(content_, size.width(), size.height(), fontMetrics().height(), TranslatedUtf8);
}

void PlottingSheetView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The graticule halfway between the ink and the paper, so that it stays
  // seen but quiet in a light palette and a dark one alike.
  const QColor paper = palette().color(QPalette::Base), text = palette().color(QPalette::Text);
  const QColor graticule((paper.red() + text.red()) / 2, (paper.green() + text.green()) / 2, (paper.blue() + text.blue()) / 2);
  SheetInk ink{paper, text, graticule, font()};
  PaintSheet(painter, sheet(), ink);
}
