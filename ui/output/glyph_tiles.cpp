// SPDX-License-Identifier: MIT
#include "ui/output/glyph_tiles.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>

namespace {

// Draws one glyph on a tile filled with `paper`, the tile's top left at
// whole device pixel `corner` of the kept image: the painter's scale is the
// kept image's, moved by whole device pixels only, so the glyph lands on the
// same fraction of a pixel as it does there.
QImage DrawAlone(const QRawFont& face, const GlyphTiles::Placed& glyph, QSize size, QPoint corner, QColor ink,
                 QColor paper, int scale) {
  QImage tile(size, QImage::Format_RGB32);
  tile.fill(paper);
  QPainter painter(&tile);
  painter.setPen(ink);
  painter.setWorldTransform(QTransform(scale, 0, 0, scale, -corner.x(), -corner.y()));
  QGlyphRun run;
  run.setRawFont(face);
  run.setGlyphIndexes({glyph.index});
  run.setPositions({QPointF(glyph.left, 0)});
  painter.drawGlyphRun(QPointF(0, glyph.baseline), run);
  return tile;
}

// The pixels of a tile that are not the paper.
QRect Inked(const QImage& tile, QRgb paper) {
  int left = tile.width(), right = -1, top = tile.height(), bottom = -1;
  for (int y = 0; y < tile.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
    for (int x = 0; x < tile.width(); ++x) {
      if (row[x] == paper) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

GlyphTiles::GlyphTiles(const QRawFont& face, QColor ink, QColor paper, int scale)
    : face_(face), ink_(ink), paper_(paper), paper_rgb_(paper.rgb()), scale_(scale) {}

// The fractions are few and exact (a column's place times a whole scale),
// so their bits are mixed as they are, without hashing bytes. A fraction's
// bits are its top ones, and the small table in front of the map takes the
// hash's lowest: each step carries high bits down (splitmix64's finish).
std::size_t GlyphTiles::KeyHash::operator()(const Key& key) const {
  auto mix = [](std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
  };
  std::uint64_t hash = mix(key.index);
  hash = mix(hash ^ std::bit_cast<std::uint64_t>(key.across));
  hash = mix(hash ^ std::bit_cast<std::uint64_t>(key.down));
  return static_cast<std::size_t>(hash);
}

const GlyphTiles::Tile& GlyphTiles::TileFor(const Placed& glyph) {
  const qreal x = glyph.left * scale_;
  const qreal y = glyph.baseline * scale_;
  const qreal whole_x = std::floor(x);
  const qreal whole_y = std::floor(y);
  Key key{glyph.index, x - whole_x, y - whole_y};
  // A new sight looks up the same few hundred tiles as the last: most are
  // found in the small table in front of the map, without its division.
  Recent& recent = recent_[KeyHash()(key) % recent_.size()];
  if (recent.tile != nullptr && recent.key == key) return *recent.tile;
  auto found = tiles_.find(key);
  if (found != tiles_.end()) {
    recent = {key, &found->second};
    return found->second;
  }

  // Room for all the cells allow it and two pixels more, the origin inside.
  QRectF reach(x + glyph.ink.left() * scale_, y + glyph.ink.top() * scale_, glyph.ink.width() * scale_,
               glyph.ink.height() * scale_);
  QRect allowed = reach.toAlignedRect();
  int left = static_cast<int>(std::min(whole_x, std::floor(reach.left()))) - 2;
  int top = static_cast<int>(std::min(whole_y, std::floor(reach.top()))) - 2;
  int right = static_cast<int>(std::max(whole_x, std::ceil(reach.right()))) + 2;
  int bottom = static_cast<int>(std::max(whole_y, std::ceil(reach.bottom()))) + 2;
  QSize size(right - left + 1, bottom - top + 1);
  QPoint corner(left, top);
  QPoint whole(static_cast<int>(whole_x), static_cast<int>(whole_y));

  Tile tile;
  tile.image = DrawAlone(face_, glyph, size, corner, ink_, paper_, scale_);
  tile.corner = corner - whole;
  // Every pixel the glyph's coverage touches, however faintly, shows white
  // on black: that is where it may change another glyph's ink.
  QRect touched = Inked(DrawAlone(face_, glyph, size, corner, Qt::white, Qt::black, scale_), qRgb(0, 0, 0));
  tile.ink = touched.translated(tile.corner);
  tile.within_cells = touched.isEmpty() || allowed.contains(touched.translated(corner));
  if (!tile.within_cells) overreached_ = true;
  const Tile& made = tiles_.emplace(key, std::move(tile)).first->second;
  recent = {key, &made};
  return made;
}

QPoint GlyphTiles::WholePixelOf(const Placed& glyph) const {
  return {static_cast<int>(std::floor(glyph.left * scale_)), static_cast<int>(std::floor(glyph.baseline * scale_))};
}

bool GlyphTiles::Paint(QImage& image, const QRect& part, const std::vector<Placed>& glyphs) {
  const QRect device = QRect(part.topLeft() * scale_, part.size() * scale_) & image.rect();
  struct Copy {
    const Tile* tile;
    QRect ink;
    QPoint at;  // the tile's top left in the image
  };
  std::vector<Copy> copies;
  copies.reserve(glyphs.size());
  for (const Placed& glyph : glyphs) {
    const Tile& tile = TileFor(glyph);
    if (!tile.within_cells) return false;
    QPoint whole = WholePixelOf(glyph);
    QRect ink = tile.ink.translated(whole) & device;
    if (ink.isEmpty()) continue;
    QPoint at = whole + tile.corner;
    for (const Copy& other : copies) {
      if (other.ink.intersects(ink)) return false;
    }
    copies.push_back({&tile, ink, at});
  }
  // No two copies share a pixel, so each copies whole rows of its tile.
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  auto row_of = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
  for (int y = device.top(); y <= device.bottom(); ++y) {
    std::fill(row_of(y) + device.left(), row_of(y) + device.right() + 1, paper_rgb_);
  }
  for (const Copy& copy : copies) {
    const uchar* from = copy.tile->image.constBits();
    const qsizetype from_stride = copy.tile->image.bytesPerLine();
    for (int y = copy.ink.top(); y <= copy.ink.bottom(); ++y) {
      const auto* source = reinterpret_cast<const QRgb*>(from + (y - copy.at.y()) * from_stride) +
                           (copy.ink.left() - copy.at.x());
      std::copy(source, source + copy.ink.width(), row_of(y) + copy.ink.left());
    }
  }
  return true;
}
