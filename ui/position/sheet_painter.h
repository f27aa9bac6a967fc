// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>

#include "position/plotting_sheet.h"

class QPainter;

// The inks a sheet is drawn in: the palette's on the screen, black and grey
// on white on paper and in a saved picture.
struct SheetInk {
  QColor paper;
  QColor ink;        // the lines, the marks and the labels
  QColor graticule;  // the parallels and meridians
  QFont font;        // the labels', its line text_height pixels high
};

SheetInk PaperInk(const QFont& font);

// Draws every item of the sheet, at the sheet's own pixels: one painter for
// the window, the saved picture and the printer.
void PaintSheet(QPainter& painter, const PlottingSheet& sheet, const SheetInk& ink);
