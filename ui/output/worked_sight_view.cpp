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
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text_value.h"
#include "output/print_surface.h"
#include "ui/window/twips.h"
#include "ui/window/window_fonts.h"
#include "ui/output/worked_sight_accessible.h"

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

// Draws the lines in their columns, the first line's top at `top`. Each
// character's glyph is placed at its own column of the face's advance
// (fractional where the screen is scaled and glyphs are not snapped to whole
// pixels), so no glyph of another width can shift the columns after it; the
// face is fixed-pitch, so nothing needs shaping. Blanks get no glyph at all.
// A character the face lacks is drawn through the font's fallback, still at
// its own column.
void WorkedSightView::DrawLines(QPainter& painter, const std::vector<std::string>& lines, qreal top) const {
  const QFont& font = painter.font();
  QFontMetrics metrics(font);
  qreal column_width = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  int line_height = metrics.height();
  QRawFont face = QRawFont::fromFont(font);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    qreal baseline = top + static_cast<int>(k) * line_height + metrics.ascent();
    QString line = QString::fromStdString(lines[k]);
    QList<uint> chars = line.toUcs4();
    // One glyph for each character, looked up in the face's own table.
    QList<quint32> indexes(line.size());
    int found = static_cast<int>(indexes.size());
    if (!face.glyphIndexesForChars(line.constData(), static_cast<int>(line.size()), indexes.data(), &found) ||
        found != chars.size()) {
      indexes.fill(0);
    }
    QList<quint32> glyphs;
    QList<QPointF> places;
    glyphs.reserve(chars.size());
    places.reserve(chars.size());
    for (qsizetype c = 0; c < chars.size(); ++c) {
      if (chars[c] == U' ') continue;
      qreal left = static_cast<qreal>(c) * column_width;
      if (indexes[c] != 0) {
        glyphs.push_back(indexes[c]);
        places.push_back(QPointF(left, 0));
      } else {
        painter.drawText(QPointF(left, baseline),
                         QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData() + c), 1));
      }
    }
    if (glyphs.isEmpty()) continue;
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(places);
    painter.drawGlyphRun(QPointF(0, baseline), run);
  }
}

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
  if (lines != kept_.lines || print_family_ != kept_.family || scale != kept_.scale || ink != kept_.ink ||
      paper != kept_.paper || top != kept_.top || size() != kept_.size || kept_.image.isNull()) {
    kept_ = {lines, print_family_, scale, ink, paper, top, size(), {}};
    QImage image(static_cast<int>(std::ceil(width() * scale)), static_cast<int>(std::ceil(height() * scale)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(paper);
    if (!lines.empty()) {
      QPainter painter(&image);
      painter.setFont(font);
      painter.setPen(ink);
      DrawLines(painter, lines, top);
    }
    kept_.image = std::move(image);
  }
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), kept_.image);
}
