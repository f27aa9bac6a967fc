// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRawFont>
#include <QRectF>
#include <array>
#include <map>

// The character cells of the print font, which is fixed-pitch: one column
// width and one line height, and for each character the glyph that the face
// draws for it and how far its ink can reach from its place.
class PrintCells {
 public:
  explicit PrintCells(const QFont& font);

  struct Glyph {
    // 0 where the face lacks the character: it is drawn through the font's
    // fallback instead.
    quint32 index = 0;
    // Where ink may fall, relative to the glyph's origin on the baseline at
    // the left of its cell; empty for a glyph that puts none down.
    QRectF ink;
  };

  const QRawFont& Face() const { return face_; }
  qreal ColumnWidth() const { return column_width_; }
  int LineHeight() const { return line_height_; }
  int Ascent() const { return ascent_; }
  // Looked up once per character and kept: a new sight has the same few
  // digits and signs as the last.
  const Glyph& GlyphOf(char32_t ch) const;

 private:
  Glyph LookUp(char32_t ch) const;

  QRawFont face_;
  qreal column_width_;
  int line_height_;
  int ascent_;
  mutable std::array<Glyph, 128> ascii_{};
  mutable std::array<bool, 128> ascii_known_{};
  mutable std::map<char32_t, Glyph> others_;
};
