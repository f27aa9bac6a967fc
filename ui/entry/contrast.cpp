// SPDX-License-Identifier: MIT
#include "ui/entry/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// A channel of 0..1 in the sRGB curve, made linear.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
  QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  double la = RelativeLuminance(a);
  double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextOn(const QColor& back, const QColor& preferred) {
  if (ContrastRatio(preferred, back) >= kReadableContrast) return preferred;
  QColor black(0, 0, 0);
  QColor white(255, 255, 255);
  return ContrastRatio(black, back) >= ContrastRatio(white, back) ? black : white;
}
