// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "ui/output/character_cells.h"
#include "ui/output/lines_picture.h"

class PrintSurface;

// The part of the main window below the separator line: shows the lines of
// the window's print surface in their character columns and gives the same
// text to assistive technology.
class WorkedSightView : public QWidget {
  Q_OBJECT

 public:
  WorkedSightView(const PrintSurface& surface, QWidget* parent);

  // Called after every print on the surface: a worked sight, or a notice of
  // why none could be made.
  void surfacePrinted(bool worked_sight);

  // The printed lines as they stand, each ended by a newline; empty before
  // the first print.
  QString shownText() const;
  bool showsWorkedSight() const { return shows_worked_sight_; }
  // The cell of a character, 0-based line and column, in this view.
  QRect cellRect(int line, int column) const;

 signals:
  // After every print on the surface: whether it shows a worked sight.
  void workedSightShown(bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const CharacterCells& cells() const;
  int textTop() const;
  int textLeft() const;
  void drawFocusMark(QPainter& painter) const;

  const PrintSurface& surface_;
  bool shows_worked_sight_ = false;
  // The lines that assistive technology was last told of.
  std::vector<std::string> announced_;
  mutable std::string cells_family_;
  mutable std::optional<CharacterCells> cells_;
  // The lines as last drawn, kept for the paints that show them again.
  LinesLook drawn_;
  QImage picture_;
};
