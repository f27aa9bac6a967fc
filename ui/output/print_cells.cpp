// SPDX-License-Identifier: MIT
#include "ui/output/print_cells.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

namespace {

// The face's boxes are its outlines at its own size; drawn at a fractional
// place, at another scale or hinted there, a glyph may move by a pixel, and
// its anti-aliased edge takes one pixel more.
constexpr qreal kInkMargin = 2;

}  // namespace

PrintCells::PrintCells(const QFont& font)
    : face_(QRawFont::fromFont(font)),
      column_width_(QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'))),
      line_height_(QFontMetrics(font).height()),
      ascent_(QFontMetrics(font).ascent()) {}

const PrintCells::Glyph& PrintCells::GlyphOf(char32_t ch) const {
  if (ch < ascii_.size()) {
    if (!ascii_known_[ch]) {
      ascii_[ch] = LookUp(ch);
      ascii_known_[ch] = true;
    }
    return ascii_[ch];
  }
  auto found = others_.find(ch);
  if (found == others_.end()) found = others_.emplace(ch, LookUp(ch)).first;
  return found->second;
}

PrintCells::Glyph PrintCells::LookUp(char32_t ch) const {
  Glyph glyph;
  if (ch == U' ') return glyph;  // a blank puts no ink down
  QString text = QString::fromUcs4(&ch, 1);
  quint32 indexes[2] = {0, 0};
  int found = 2;
  if (face_.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()), indexes, &found) && found == 1) {
    glyph.index = indexes[0];
  }
  if (glyph.index != 0) {
    QRectF box = face_.boundingRect(glyph.index);
    if (!box.isEmpty()) glyph.ink = box.adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
  } else {
    // Another face draws it, of other measures: it may reach as far as
    // the cells around its own.
    glyph.ink = QRectF(-column_width_, -ascent_ - line_height_, 3 * column_width_, 3 * line_height_);
  }
  return glyph;
}
