// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRawFont>

// The character cells of the fixed-pitch face the worked sight is shown in:
// one column width and one line height for every character.
struct CharacterCells {
  explicit CharacterCells(const QFont& font);

  QFont font;
  QRawFont face;
  qreal column_width;
  int line_height;
  int ascent;
};
