// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

#include "core/text_value.h"  // RoundHalfUp

// Degrees to radians, the product first: (x * pi) / 180.
inline double Radians(double degrees, double pi) { return (degrees * pi) / 180; }

// The common logarithm as ln(y) / ln(10).
inline double CommonLog(double y) { return std::log(y) / std::log(10.0); }

// A tabular log carries +10, the way the book of tables prints it, and holds
// five decimals. `sign` is +1 for a sine or cosine, -1 for a cosecant or
// secant. Valid for 0 < y <= 1 (any positive y gives a finite result).
inline double TabularLog(int sign, double y) { return RoundHalfUp(10 + sign * CommonLog(y), 100000); }
