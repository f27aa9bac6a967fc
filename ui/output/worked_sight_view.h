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
class QAction;

// The part of the main window below the separator line: draws the lines of
// the window's print surface in their character columns, gives the same text
// to assistive technology and, once a worked sight is shown, copies it to the
// clipboard from its context menu.
class WorkedSightView : public QWidget {
  Q_OBJECT

 public:
  WorkedSightView(const PrintSurface& surface, QWidget* parent);

  // Called after every print of the surface: a worked sight, or a notice of
  // why none could be made.
  void Printed(bool worked_sight);

  // The printed lines as they stand, each ended by a newline; empty before
  // the first print.
  QString ShownText() const;
  bool ShowsWorkedSight() const { return shows_worked_sight_; }
  // The context menu's one action, "Copy worked sight".
  QAction* CopyAction() const { return copy_; }
  // The cell of a character, 0-based line and column, in this view.
  QRect CellRect(int line, int column) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void CopyWorkedSight() const;
  const CharacterCells& Cells() const;
  int TextTop() const;

  const PrintSurface& surface_;
  bool shows_worked_sight_ = false;
  // The lines that assistive technology was last told of.
  std::vector<std::string> announced_;
  QAction* copy_ = nullptr;
  mutable std::string cells_family_;
  mutable std::optional<CharacterCells> cells_;
  // The lines as last drawn, kept for the paints that show them again.
  LinesLook drawn_;
  QImage picture_;
};
