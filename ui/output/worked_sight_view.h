// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include "ui/output/glyph_tiles.h"
#include "ui/output/print_cells.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  const PrintCells& CellsFor(const std::string& family) const;
  int TextTop() const;
  // The area of the lines to print and of those they replace.
  QRect PrintedArea(const std::vector<std::string>& lines) const;
  QRegion ChangedArea(const std::vector<std::string>& lines);
  // What differs between the lines drawn and the lines to draw: the new
  // lines' characters, and the parts of the view to draw again.
  struct ChangedParts {
    std::uint64_t drawing = 0;  // of the kept lines they are measured from
    std::vector<std::string> lines;
    std::vector<std::u32string> columns;
    std::vector<QRect> parts;
    int top = 0;
    std::string family;
  };
  const ChangedParts& ChangesFrom(const std::vector<std::string>& lines, int top);

  // The lines as last drawn, with what they were drawn with.
  struct KeptLines {
    std::vector<std::string> lines;
    std::vector<std::u32string> columns;  // the lines' characters
    std::string family;
    qreal scale = 0;
    QColor ink;
    QColor paper;
    int top = 0;
    QSize size;
    QImage image;
    // Made at the first new sight drawn on the kept image.
    std::unique_ptr<GlyphTiles> tiles;
  };

  const PrintSurface& surface_;
  bool shows_worked_sight_ = false;
  // The lines that assistive technology was last told of.
  std::vector<std::string> announced_;
  QAction* copy_ = nullptr;
  mutable std::string print_family_;
  mutable QFont print_font_;
  mutable std::optional<PrintCells> print_cells_;
  KeptLines kept_;
  // Counts the changes of the kept lines.
  std::uint64_t drawings_ = 1;
  ChangedParts changes_;
};
