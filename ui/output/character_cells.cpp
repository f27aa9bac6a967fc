// SPDX-License-Identifier: MIT
#include "ui/output/character_cells.h"

#include <QFontMetrics>
#include <QFontMetricsF>

CharacterCells::CharacterCells(const QFont& font)
    : font(font),
      face(QRawFont::fromFont(font)),
      column_width(QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'))),
      line_height(QFontMetrics(font).height()),
      ascent(QFontMetrics(font).ascent()) {}
