// SPDX-License-Identifier: MIT
#include "ui/output/worked_sight_view.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QGlyphRun>
#include <QImage>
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
#include "ui/output/print_cells.h"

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
  // A new print changes nothing outside the parts of its lines that differ
  // from those drawn.
  const QRegion to_show = kept_.image.isNull() ? QRegion(rect()) : ChangedArea(lines);
  if (lines != announced_) {
    // The texts are made only for assistive technology that listens.
    if (QAccessible::isActive()) {
      QAccessibleTextUpdateEvent changed(this, 0, TextOfLines(announced_), TextOfLines(lines));
      QAccessible::updateAccessibility(&changed);
    }
    announced_ = std::move(lines);
  }
  update(to_show);
}

QRect WorkedSightView::PrintedArea(const std::vector<std::string>& lines) const {
  const PrintCells& cells = CellsFor(surface_.FontName());
  std::size_t columns = 0;
  for (const std::string& line : lines) columns = std::max(columns, line.size());  // bytes: at least the columns
  for (const std::u32string& line : kept_.columns) columns = std::max(columns, line.size());
  std::size_t rows = std::max(lines.size(), kept_.columns.size());
  // A cell and a line of room all round for ink that reaches past its cell.
  int left = -static_cast<int>(std::ceil(cells.ColumnWidth()));
  int right = static_cast<int>(std::ceil(static_cast<qreal>(columns + 1) * cells.ColumnWidth()));
  int top = TextTop() - cells.LineHeight();
  int bottom = TextTop() + static_cast<int>(rows + 1) * cells.LineHeight();
  return QRect(QPoint(left, top), QPoint(right, bottom)) & rect();
}

QString WorkedSightView::ShownText() const { return TextOfLines(surface_.Lines()); }

void WorkedSightView::CopyWorkedSight() const {
  if (!shows_worked_sight_) return;
  QGuiApplication::clipboard()->setText(ShownText());
}

const PrintCells& WorkedSightView::CellsFor(const std::string& family) const {
  if (!print_cells_ || family != print_family_) {
    print_family_ = family;
    print_font_ = PrintFont(family);
    print_cells_.emplace(print_font_);
  }
  return *print_cells_;
}

// The surface's top is measured from the window's client area.
int WorkedSightView::TextTop() const {
  return TwipsToPixels(surface_.Top(), screen()->logicalDotsPerInchY()) - y();
}

QRect WorkedSightView::CellRect(int line, int column) const {
  const PrintCells& cells = CellsFor(surface_.FontName());
  qreal column_width = cells.ColumnWidth();
  int line_height = cells.LineHeight();
  // Cells abut: each runs from its column's start to the next one's.
  int left = static_cast<int>(std::floor(column * column_width));
  int right = static_cast<int>(std::floor((column + 1) * column_width));
  int top = TextTop() + line * line_height;
  return {QPoint(left, top), QPoint(right - 1, top + line_height - 1)};
}

namespace {

// The characters of a line, one for each column. A line is read at every
// print, and its degree signs take two bytes each, so one- and two-byte
// UTF-8 is decoded here; anything else goes the toolkit's way, which also
// replaces what it cannot read.
std::u32string ColumnsOf(const std::string& text) {
  std::u32string chars;
  chars.reserve(text.size());
  auto byte = [&](std::size_t at) { return static_cast<char32_t>(static_cast<unsigned char>(text[at])); };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t lead = byte(i);
    if (lead < 0x80) {
      chars.push_back(lead);
    } else if (lead >= 0xC2 && lead < 0xE0 && i + 1 < text.size() && (byte(i + 1) & 0xC0) == 0x80) {
      chars.push_back(((lead & 0x1F) << 6) | (byte(i + 1) & 0x3F));
      ++i;
    } else {
      QList<uint> all = QString::fromStdString(text).toUcs4();
      return std::u32string(all.begin(), all.end());
    }
  }
  return chars;
}

// The whole pixels at and before x, and those up to x.
int Floor(qreal x) {
  int whole = static_cast<int>(x);
  return whole > x ? whole - 1 : whole;
}
int Ceil(qreal x) {
  int whole = static_cast<int>(x);
  return whole < x ? whole + 1 : whole;
}

// The smallest rectangle of whole pixels that covers `area`.
QRect Covering(const QRectF& area) {
  return QRect(QPoint(Floor(area.left()), Floor(area.top())), QPoint(Ceil(area.right()) - 1, Ceil(area.bottom()) - 1));
}

bool Meet(const QRect& a, const QRect& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// A character of a line, where its glyph goes and where its ink may fall.
struct PlacedGlyph {
  char32_t ch;
  quint32 index;  // 0: drawn through the font's fallback
  qreal left;
  QRect ink;
};

// A line's glyphs, left to right, and the band that their ink may cover.
struct PlacedLine {
  qreal baseline = 0;
  std::vector<PlacedGlyph> glyphs;
  int ink_top = 0;
  int ink_bottom = -1;
};

qreal BaselineOf(const PrintCells& cells, int k, qreal top) { return top + k * cells.LineHeight() + cells.Ascent(); }

// Places line k in its columns, the first line's top at `top`. Each
// character's glyph goes at its own column of the face's advance
// (fractional where the screen is scaled and glyphs are not snapped to whole
// pixels), so no glyph of another width can shift the columns after it; the
// face is fixed-pitch, so nothing needs shaping. Blanks get no glyph at all.
PlacedLine PlaceLine(const PrintCells& cells, const std::u32string& chars, int k, qreal top) {
  PlacedLine placed;
  placed.baseline = BaselineOf(cells, k, top);
  placed.glyphs.reserve(chars.size());
  bool first = true;
  for (std::size_t c = 0; c < chars.size(); ++c) {
    if (chars[c] == U' ') continue;
    const PrintCells::Glyph& glyph = cells.GlyphOf(chars[c]);
    qreal left = static_cast<qreal>(c) * cells.ColumnWidth();
    QRect ink = glyph.ink.isEmpty() ? QRect() : Covering(glyph.ink.translated(left, placed.baseline));
    placed.glyphs.push_back({chars[c], glyph.index, left, ink});
    if (ink.isEmpty()) continue;
    placed.ink_top = first ? ink.top() : std::min(placed.ink_top, ink.top());
    placed.ink_bottom = first ? ink.bottom() : std::max(placed.ink_bottom, ink.bottom());
    first = false;
  }
  return placed;
}

// Draws the glyphs of a placed line whose ink may fall in `area`, or all of
// them where there is none, always in the same order: a character the face
// lacks first, through the font's fallback, then the face's glyphs in one
// run, so that where glyphs overlap they blend alike in a part and in the
// whole.
void DrawGlyphs(QPainter& painter, const PrintCells& cells, const PlacedLine& line, const QRect* area) {
  if (area != nullptr && (area->top() > line.ink_bottom || area->bottom() < line.ink_top)) return;
  QList<quint32> glyphs;
  QList<QPointF> places;
  glyphs.reserve(static_cast<qsizetype>(line.glyphs.size()));
  places.reserve(static_cast<qsizetype>(line.glyphs.size()));
  for (const PlacedGlyph& glyph : line.glyphs) {
    if (area != nullptr && !Meet(glyph.ink, *area)) continue;
    if (glyph.index != 0) {
      glyphs.push_back(glyph.index);
      places.push_back(QPointF(glyph.left, 0));
    } else {
      painter.drawText(QPointF(glyph.left, line.baseline), QString::fromUcs4(&glyph.ch, 1));
    }
  }
  if (glyphs.isEmpty()) return;
  QGlyphRun run;
  run.setRawFont(cells.Face());
  run.setGlyphIndexes(glyphs);
  run.setPositions(places);
  painter.drawGlyphRun(QPointF(0, line.baseline), run);
}

// The glyphs whose ink may fall in `area`, in drawing order, for tiles;
// false where one of them is not the face's own.
bool TileGlyphsReaching(const PrintCells& cells, const std::vector<PlacedLine>& lines, const QRect& area,
                        std::vector<GlyphTiles::Placed>& reaching) {
  reaching.clear();
  for (const PlacedLine& line : lines) {
    if (area.top() > line.ink_bottom || area.bottom() < line.ink_top) continue;
    for (const PlacedGlyph& glyph : line.glyphs) {
      if (!Meet(glyph.ink, area)) continue;
      if (glyph.index == 0) return false;
      reaching.push_back({glyph.index, glyph.left, line.baseline, cells.GlyphOf(glyph.ch).ink});
    }
  }
  return true;
}

// What a change of line k's text may touch, as parts to draw again: the
// cells whose character differs, widened by one cell each side (a glyph's
// fringe may reach into its neighbours), and wherever the ink of the old and
// the new characters there may fall. Changes two cells apart or closer make
// one part. Parts may overlap: each is drawn whole on its own.
void AddChangedParts(const std::u32string& was, const std::u32string& now, int k, const PrintCells& cells,
                     qreal top, std::vector<QRect>& parts) {
  const std::size_t columns = std::max(was.size(), now.size());
  auto at = [](const std::u32string& chars, std::size_t c) { return c < chars.size() ? chars[c] : U' '; };
  auto differs = [&](std::size_t c) { return c < columns && at(was, c) != at(now, c); };
  const qreal width = cells.ColumnWidth();
  const qreal baseline = BaselineOf(cells, k, top);
  const int band_top = static_cast<int>(std::floor(top + k * cells.LineHeight()));
  const int band_bottom = static_cast<int>(std::ceil(top + (k + 1) * cells.LineHeight()));
  for (std::size_t c = 0; c < columns;) {
    if (!differs(c)) {
      ++c;
      continue;
    }
    const std::size_t first = c;
    QRectF ink;
    std::size_t last = c;
    for (; c < columns && c <= last + 3; ++c) {
      if (!differs(c)) continue;
      last = c;
      QPointF origin(static_cast<qreal>(c) * width, baseline);
      ink |= cells.GlyphOf(at(was, c)).ink.translated(origin);
      ink |= cells.GlyphOf(at(now, c)).ink.translated(origin);
    }
    c = last + 1;
    int left = static_cast<int>(std::floor((static_cast<qreal>(first) - 1) * width));
    int right = static_cast<int>(std::ceil(static_cast<qreal>(last + 2) * width));
    QRect part(QPoint(left, band_top), QPoint(right, band_bottom - 1));
    if (!ink.isEmpty()) part |= Covering(ink);
    parts.push_back(part);
  }
}

}  // namespace

QRegion WorkedSightView::ChangedArea(const std::vector<std::string>& lines) {
  CellsFor(surface_.FontName());
  const int top = TextTop();
  const qreal scale = devicePixelRatioF();
  // Where the lines are drawn anew, or shown by the painter at a scale that
  // is not whole, their whole area is shown again.
  if (print_family_ != kept_.family || top != kept_.top || scale != kept_.scale || qRound(scale) != scale) {
    return PrintedArea(lines);
  }
  const ChangedParts& changed = ChangesFrom(lines, top);
  // The same lines printed again are shown again.
  if (changed.parts.empty()) return PrintedArea(lines);
  QRegion area;
  for (const QRect& part : changed.parts) area += part & rect();
  return area;
}

// Kept until the paint that draws them, so that they are worked out once.
const WorkedSightView::ChangedParts& WorkedSightView::ChangesFrom(const std::vector<std::string>& lines, int top) {
  if (changes_.drawing == drawings_ && changes_.lines == lines && changes_.top == top &&
      changes_.family == print_family_) {
    return changes_;
  }
  const PrintCells& cells = CellsFor(surface_.FontName());
  const std::vector<std::u32string>& drawn = kept_.columns;
  changes_ = {drawings_, lines, {}, {}, top, print_family_};
  changes_.columns.reserve(lines.size());
  for (const std::string& line : lines) changes_.columns.push_back(ColumnsOf(line));
  static const std::u32string kNoLine;
  for (std::size_t k = 0; k < std::max(changes_.columns.size(), drawn.size()); ++k) {
    AddChangedParts(k < drawn.size() ? drawn[k] : kNoLine, k < changes_.columns.size() ? changes_.columns[k] : kNoLine,
                    static_cast<int>(k), cells, top, changes_.parts);
  }
  return changes_;
}

// The view is kept as an image: the window's background with the printed
// lines on it, drawn again as it is when the window is uncovered or the same
// sight printed again, and drawn afresh only when the lines, their font,
// the colours, the view's size or the screen's scale change. The view paints
// all of itself, so nothing is painted under it first.
void WorkedSightView::paintEvent(QPaintEvent* event) {
  std::vector<std::string> lines = surface_.Lines();
  const PrintCells& cells = CellsFor(surface_.FontName());
  const qreal scale = devicePixelRatioF();
  const QColor ink = palette().color(QPalette::WindowText);
  const QColor paper = palette().color(QPalette::Window);
  const int top = TextTop();
  if (lines.empty()) {
    // Nothing printed yet (the window just opened): the view is its paper
    // alone, with nothing to keep.
    kept_ = {};
    ++drawings_;
    QPainter painter(this);
    painter.fillRect(rect(), paper);
    if (hasFocus()) DrawFocusMark(painter, *this);
    return;
  }
  const bool same_frame = !kept_.image.isNull() && print_family_ == kept_.family && scale == kept_.scale &&
                          ink == kept_.ink && paper == kept_.paper && top == kept_.top && size() == kept_.size;
  if (!same_frame) {
    kept_ = {lines, {}, print_family_, scale, ink, paper, top, size(), {}, {}};
    ++drawings_;
    QImage image(static_cast<int>(std::ceil(width() * scale)), static_cast<int>(std::ceil(height() * scale)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(paper);
    {
      QPainter painter(&image);
      painter.setFont(print_font_);
      painter.setPen(ink);
      for (std::size_t k = 0; k < lines.size(); ++k) {
        kept_.columns.push_back(ColumnsOf(lines[k]));
        DrawGlyphs(painter, cells, PlaceLine(cells, kept_.columns.back(), static_cast<int>(k), top), nullptr);
      }
    }
    kept_.image = std::move(image);
    // Drawn afresh, it is shown whole, though only a print asked for it.
    if (!event->region().contains(rect())) update();
  } else if (lines != kept_.lines) {
    // Only what changed is drawn again: each part cleared on its own, and
    // every glyph whose ink can fall in it (of the lines beside it as well)
    // drawn there, in the order a whole drawing would, so it comes out the
    // same.
    const ChangedParts& changes = ChangesFrom(lines, top);
    std::vector<std::u32string> columns = changes.columns;
    const std::vector<QRect>& changed = changes.parts;
    std::vector<PlacedLine> placed;
    placed.reserve(columns.size());
    for (std::size_t k = 0; k < columns.size(); ++k) placed.push_back(PlaceLine(cells, columns[k], static_cast<int>(k), top));
    // The glyphs are copied from tiles where the scale is whole, so that a
    // cell begins on a whole device pixel; each part that tiles cannot make
    // exactly is drawn by the painter instead.
    const int whole_scale = qRound(scale);
    if (!kept_.tiles && whole_scale == scale && whole_scale > 0) {
      kept_.tiles = std::make_unique<GlyphTiles>(cells.Face(), ink, paper, whole_scale);
    }
    std::vector<QRect> drawn_by_painter;
    std::vector<GlyphTiles::Placed> reaching;
    for (QRect part : changed) {
      part &= rect();
      if (part.isEmpty()) continue;
      if (kept_.tiles == nullptr || !TileGlyphsReaching(cells, placed, part, reaching) ||
          !kept_.tiles->Paint(kept_.image, part, reaching)) {
        drawn_by_painter.push_back(part);
      }
    }
    if (kept_.tiles != nullptr && kept_.tiles->Overreached()) {
      // A glyph inks beyond where a change was thought to reach: only the
      // whole drawing is sure, now and for every sight after.
      drawn_by_painter.assign(1, rect());
      update();
    }
    if (!drawn_by_painter.empty()) {
      QPainter painter(&kept_.image);
      painter.setFont(print_font_);
      painter.setPen(ink);
      for (const QRect& part : drawn_by_painter) {
        painter.setClipRect(part);
        painter.fillRect(part, paper);
        for (const PlacedLine& line : placed) DrawGlyphs(painter, cells, line, &part);
      }
    }
    kept_.lines = lines;
    kept_.columns = std::move(columns);
    ++drawings_;
  }
  QPainter painter(this);
  const QRegion& shown = event->region();
  if (shown.rectCount() > 1 && qRound(scale) == scale) {
    // Parts of a new print: each copied on its own, whole device pixels from
    // whole device pixels, rather than every pixel between them. Under a
    // clip of one rectangle the image is copied row by row; under the whole
    // region's, pixel by pixel.
    for (const QRect& part : shown) {
      painter.setClipRect(part);
      painter.drawImage(QPointF(0, 0), kept_.image);
    }
    painter.setClipping(false);
  } else {
    painter.drawImage(QPointF(0, 0), kept_.image);
  }
  if (hasFocus()) DrawFocusMark(painter, *this);
}
