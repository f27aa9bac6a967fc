// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QRawFont>
#include <QRect>
#include <QRectF>
#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>


// Glyphs of the print face drawn once each, alone on the paper, and then
// copied into their cells: far cheaper than blending every glyph anew. The
// painter places a glyph by whole device pixels plus a fraction, so a glyph
// drawn once at one fraction is the very same pixels at every place of that
// fraction; where the ink of no two glyphs meets, copying the inked pixels
// onto clear paper gives exactly what drawing them there gives.
class GlyphTiles {
 public:
  // For a kept image at a whole-number scale (device pixels to one pixel).
  GlyphTiles(const QRawFont& face, QColor ink, QColor paper, int scale);

  // A glyph of the face, its origin on the baseline at the left of its
  // cell, in the image's own (unscaled) pixels.
  struct Placed {
    quint32 index;
    qreal left;
    qreal baseline;
    QRectF ink;  // where the cells say its ink may fall, around its origin
  };

  // Clears `part` (unscaled pixels) of `image` to the paper and copies into
  // it the glyphs that reach it. Draws nothing and answers false where that
  // would not be exactly a drawing of them: where the ink of two of them
  // meets, or one inks outside where the cells said it may.
  bool Paint(QImage& image, const QRect& part, const std::vector<Placed>& glyphs);
  // Whether a glyph was found to ink outside where the cells said it may:
  // then no drawing of a part can be trusted, only a whole one.
  bool Overreached() const { return overreached_; }

 private:
  struct Tile {
    QImage image;
    // The tile's top left and its inked pixels, in device pixels from the
    // whole pixel the glyph's origin falls in.
    QPoint corner;
    QRect ink;
    bool within_cells = true;
  };
  // A glyph at a fraction of a device pixel across and down.
  struct Key {
    quint32 index;
    qreal across;
    qreal down;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  const Tile& TileFor(const Placed& glyph);
  QPoint WholePixelOf(const Placed& glyph) const;

  QRawFont face_;
  QColor ink_;
  QColor paper_;
  QRgb paper_rgb_;
  int scale_;
  bool overreached_ = false;
  // The map's nodes stay put, so the table can point into it.
  std::unordered_map<Key, Tile, KeyHash> tiles_;
  struct Recent {
    Key key{};
    const Tile* tile = nullptr;
  };
  std::array<Recent, 512> recent_{};
};
