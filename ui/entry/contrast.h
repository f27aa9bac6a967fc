// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines (2.x) define it: (L1 + 0.05) / (L2 + 0.05) of their relative
// luminances, lighter over darker; from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast text must have against its back colour to be read.
inline constexpr double kReadableContrast = 4.5;

// `preferred` when it reads well on `back`, else black or white, whichever
// reads better: black on pure red, not white.
QColor ReadableTextOn(const QColor& back, const QColor& preferred);
