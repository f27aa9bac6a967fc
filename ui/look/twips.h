// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

// Places and sizes of the window are kept in twips, twentieths of a point:
// 15 twips to a pixel on a 96 dpi screen, fewer on a denser one.
inline int TwipsToPixels(int twips, double logical_dpi) {
  return static_cast<int>(std::lround(twips * logical_dpi / 1440.0));
}
