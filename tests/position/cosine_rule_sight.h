// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <numbers>

#include "position/chart_text.h"
#include "position/time_sight_line.h"

// The figures of a time sight made at a known place by the cosine rule of
// the navigational triangle (Bowditch, "The Navigational Triangle"):
// sin Ho = sin L sin d + cos L cos d cos t. `t` is the Sun's meridian angle
// in degrees, east in the morning and west in the afternoon, and there is no
// equation of time, so LMT = 12h -/+ t/15. Good for a Sun above the
// horizon, away from the meridian (t not 0). Header only: the benchmarks use
// it as the tests do.
inline TimeSightFigures CosineRuleSight(const Position& place, double dec, double t, bool morning) {
  const double r = std::numbers::pi / 180, L = place.lat * r, d = dec * r;
  double ho = std::asin(std::sin(L) * std::sin(d) + std::cos(L) * std::cos(d) * std::cos(t * r)) / r;
  double lmt = morning ? 12 - t / 15 : 12 + t / 15;
  return {.gmt = lmt - place.lon_east / 15, .ho = ho, .dec = dec, .eqt = 0, .morning = morning};
}
