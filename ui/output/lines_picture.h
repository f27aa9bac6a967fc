// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <string>
#include <vector>

struct CharacterCells;

// Everything a picture of the printed lines is drawn from: a change of any
// of them makes a new picture.
struct LinesLook {
  std::vector<std::string> lines;  // UTF-8
  std::string family;
  QColor ink;
  QColor paper;
  QSize size;
  qreal scale = 0;  // device pixels to a pixel
  int top = 0;      // of the first line, in pixels
  int left = 0;     // of the first column, in pixels
  bool operator==(const LinesLook&) const = default;
};

// The lines on the paper, each character in its own column of `cells`, at
// the look's scale.
QImage DrawLines(const LinesLook& look, const CharacterCells& cells);
