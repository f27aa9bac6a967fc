// SPDX-License-Identifier: MIT
#include "ui/output/worked_sight_view.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text_value.h"
#include "output/print_surface.h"
#include "ui/window/twips.h"
#include "ui/window/window_fonts.h"
#include "ui/output/worked_sight_accessible.h"
#include "ui/output/focus_mark.h"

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
  setFocusPolicy(surface_.Lines().empty() ? Qt::NoFocus : Qt::TabFocus);
  QString shown = ShownText();
  if (shown != announced_) {
    QAccessibleTextUpdateEvent changed(this, 0, announced_, shown);
    QAccessible::updateAccessibility(&changed);
    announced_ = shown;
  }
  update();
}

QString WorkedSightView::ShownText() const {
  QString text;
  for (const std::string& line : surface_.Lines()) {
    text += QString::fromStdString(line);
    text += QLatin1Char('\n');
  }
  return text;
}

void WorkedSightView::CopyWorkedSight() const {
  if (!shows_worked_sight_) return;
  QGuiApplication::clipboard()->setText(ShownText());
}

const QFont& WorkedSightView::PrintFontFor(const std::string& family) const {
  if (family != print_family_) {
    print_family_ = family;
    print_font_ = PrintFont(family);
  }
  return print_font_;
}

// The surface's top is measured from the window's client area.
int WorkedSightView::TextTop() const {
  return TwipsToPixels(surface_.Top(), screen()->logicalDotsPerInchY()) - y();
}

QRect WorkedSightView::CellRect(int line, int column) const {
  const QFont& font = PrintFontFor(surface_.FontName());
  qreal column_width = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  int line_height = QFontMetrics(font).height();
  // Cells abut: each runs from its column's start to the next one's.
  int left = static_cast<int>(std::floor(column * column_width));
  int right = static_cast<int>(std::floor((column + 1) * column_width));
  int top = TextTop() + line * line_height;
  return {QPoint(left, top), QPoint(right - 1, top + line_height - 1)};
}

namespace {

// The character cells of the print font: fixed-pitch, so one column width.
struct CellGrid {
  explicit CellGrid(const QFont& font)
      : face(QRawFont::fromFont(font)),
        column_width(QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'))),
        line_height(QFontMetrics(font).height()),
        ascent(QFontMetrics(font).ascent()) {}
  QRawFont face;
  qreal column_width;
  int line_height;
  int ascent;
};

// Draws line k in its columns, the first line's top at `top`. Each
// character's glyph is placed at its own column of the face's advance
// (fractional where the screen is scaled and glyphs are not snapped to whole
// pixels), so no glyph of another width can shift the columns after it; the
// face is fixed-pitch, so nothing needs shaping. Blanks get no glyph at all.
// A character the face lacks is drawn through the font's fallback, still at
// its own column.
void DrawLine(QPainter& painter, const CellGrid& grid, const std::string& text, int k, qreal top) {
  qreal baseline = top + k * grid.line_height + grid.ascent;
  QString line = QString::fromStdString(text);
  QList<uint> chars = line.toUcs4();
  // One glyph for each character, looked up in the face's own table.
  QList<quint32> indexes(line.size());
  int found = static_cast<int>(indexes.size());
  if (!grid.face.glyphIndexesForChars(line.constData(), static_cast<int>(line.size()), indexes.data(), &found) ||
      found != chars.size()) {
    indexes.fill(0);
  }
  QList<quint32> glyphs;
  QList<QPointF> places;
  glyphs.reserve(chars.size());
  places.reserve(chars.size());
  for (qsizetype c = 0; c < chars.size(); ++c) {
    if (chars[c] == U' ') continue;
    qreal left = static_cast<qreal>(c) * grid.column_width;
    if (indexes[c] != 0) {
      glyphs.push_back(indexes[c]);
      places.push_back(QPointF(left, 0));
    } else {
      painter.drawText(QPointF(left, baseline),
                       QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData() + c), 1));
    }
  }
  if (glyphs.isEmpty()) return;
  QGlyphRun run;
  run.setRawFont(grid.face);
  run.setGlyphIndexes(glyphs);
  run.setPositions(places);
  painter.drawGlyphRun(QPointF(0, baseline), run);
}

// The cells of line k whose character differs between two texts, widened
// by one cell each side: a glyph's fringe may reach into its neighbours.
QRegion ChangedCells(const std::string& was, const std::string& now, int k, const CellGrid& grid, qreal top) {
  QList<uint> before = QString::fromStdString(was).toUcs4();
  QList<uint> after = QString::fromStdString(now).toUcs4();
  qsizetype columns = std::max(before.size(), after.size());
  auto at = [](const QList<uint>& chars, qsizetype c) { return c < chars.size() ? chars[c] : uint{U' '}; };
  QRegion region;
  int band_top = static_cast<int>(std::floor(top + k * grid.line_height));
  int band_bottom = static_cast<int>(std::ceil(top + (k + 1) * grid.line_height));
  for (qsizetype c = 0; c < columns;) {
    if (at(before, c) == at(after, c)) {
      ++c;
      continue;
    }
    qsizetype first = c;
    while (c < columns && at(before, c) != at(after, c)) ++c;
    int left = static_cast<int>(std::floor(static_cast<qreal>(first - 1) * grid.column_width));
    int right = static_cast<int>(std::ceil(static_cast<qreal>(c + 1) * grid.column_width));
    region += QRect(QPoint(std::max(left, 0), band_top), QPoint(right, band_bottom - 1));
  }
  return region;
}

}  // namespace

// The view is kept as an image: the window's background with the printed
// lines on it, drawn again as it is when the window is uncovered or the same
// sight printed again, and drawn afresh only when the lines, their font,
// the colours, the view's size or the screen's scale change. The view paints
// all of itself, so nothing is painted under it first.
void WorkedSightView::paintEvent(QPaintEvent*) {
  std::vector<std::string> lines = surface_.Lines();
  const QFont& font = PrintFontFor(surface_.FontName());
  const qreal scale = devicePixelRatioF();
  const QColor ink = palette().color(QPalette::WindowText);
  const QColor paper = palette().color(QPalette::Window);
  const int top = TextTop();
  if (lines.empty()) {
    // Nothing printed yet (the window just opened): the view is its paper
    // alone, with nothing to keep.
    kept_ = {};
    QPainter painter(this);
    painter.fillRect(rect(), paper);
    if (hasFocus()) DrawFocusMark(painter, *this);
    return;
  }
  const bool same_frame = !kept_.image.isNull() && print_family_ == kept_.family && scale == kept_.scale &&
                          ink == kept_.ink && paper == kept_.paper && top == kept_.top && size() == kept_.size;
  if (!same_frame) {
    kept_ = {lines, print_family_, scale, ink, paper, top, size(), {}};
    QImage image(static_cast<int>(std::ceil(width() * scale)), static_cast<int>(std::ceil(height() * scale)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(paper);
    {
      QPainter painter(&image);
      painter.setFont(font);
      painter.setPen(ink);
      CellGrid grid(font);
      for (std::size_t k = 0; k < lines.size(); ++k) DrawLine(painter, grid, lines[k], static_cast<int>(k), top);
    }
    kept_.image = std::move(image);
  } else if (lines != kept_.lines) {
    // Only the cells that changed are drawn again: cleared, and every glyph
    // that can reach them (of the lines beside them as well) drawn in them,
    // in the order a whole drawing would, so they come out the same. All
    // the changed cells are cleared and drawn at once, so that each line is
    // drawn once, not once for each changed line it borders.
    CellGrid grid(font);
    const std::size_t count = std::max(lines.size(), kept_.lines.size());
    auto text_of = [](const std::vector<std::string>& texts, std::size_t k) {
      return k < texts.size() ? texts[k] : std::string();
    };
    QRegion changed;
    std::vector<bool> line_changed(count + 1, false);
    for (std::size_t k = 0; k < count; ++k) {
      QRegion cells = ChangedCells(text_of(kept_.lines, k), text_of(lines, k), static_cast<int>(k), grid, top);
      if (cells.isEmpty()) continue;
      changed += cells;
      line_changed[k] = true;
    }
    QPainter painter(&kept_.image);
    painter.setFont(font);
    painter.setPen(ink);
    painter.setClipRegion(changed);
    for (const QRect& cells : changed) painter.fillRect(cells, paper);
    for (std::size_t j = 0; j < lines.size(); ++j) {
      bool beside_change = line_changed[j] || line_changed[j + 1] || (j > 0 && line_changed[j - 1]);
      if (beside_change) DrawLine(painter, grid, lines[j], static_cast<int>(j), top);
    }
    kept_.lines = lines;
  }
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), kept_.image);
  if (hasFocus()) DrawFocusMark(painter, *this);
}
