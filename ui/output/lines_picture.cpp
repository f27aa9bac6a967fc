// SPDX-License-Identifier: MIT
#include "ui/output/lines_picture.h"

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <cmath>

#include "ui/output/character_cells.h"

namespace {

// Draws one line, the baseline of its first column at `origin`. Each
// character's glyph goes at its own column of the face's advance (fractional where the screen is
// scaled), so no glyph of another width can shift the columns after it; the
// face is fixed-pitch, so nothing needs shaping, and the glyphs go in one
// run. Blanks get no glyph. A character the face lacks is drawn through the
// font's fallback, still in its own column, before the run.
void DrawLine(QPainter& painter, const CharacterCells& cells, const std::string& line, QPointF origin) {
  const QString text = QString::fromUtf8(line);
  const QList<uint> chars = text.toUcs4();
  QList<quint32> indexes = cells.face.glyphIndexesForString(text);
  if (indexes.size() != chars.size()) indexes.fill(0, chars.size());
  QList<quint32> glyphs;
  QList<QPointF> places;
  glyphs.reserve(chars.size());
  places.reserve(chars.size());
  for (qsizetype c = 0; c < chars.size(); ++c) {
    if (chars[c] == U' ') continue;
    const qreal left = origin.x() + static_cast<qreal>(c) * cells.column_width;
    if (indexes[c] != 0) {
      glyphs.push_back(indexes[c]);
      places.push_back(QPointF(left, 0));
    } else {
      const char32_t ch = chars[c];
      painter.drawText(QPointF(left, origin.y()), QString::fromUcs4(&ch, 1));
    }
  }
  if (glyphs.isEmpty()) return;
  QGlyphRun run;
  run.setRawFont(cells.face);
  run.setGlyphIndexes(glyphs);
  run.setPositions(places);
  painter.drawGlyphRun(QPointF(0, origin.y()), run);
}

}  // namespace

QImage DrawLines(const LinesLook& look, const CharacterCells& cells) {
  QImage image(static_cast<int>(std::ceil(look.size.width() * look.scale)),
               static_cast<int>(std::ceil(look.size.height() * look.scale)), QImage::Format_RGB32);
  image.setDevicePixelRatio(look.scale);
  image.fill(look.paper);
  QPainter painter(&image);
  painter.setFont(cells.font);
  painter.setPen(look.ink);
  for (std::size_t k = 0; k < look.lines.size(); ++k) {
    const qreal baseline = look.top + static_cast<int>(k) * cells.line_height + cells.ascent;
    DrawLine(painter, cells, look.lines[k], QPointF(look.left, baseline));
  }
  return image;
}
