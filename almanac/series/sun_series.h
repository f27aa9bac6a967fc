// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <numbers>

#include "almanac/apparent_sun.h"

// The full model of ApparentSunAtUniversalTime as a Chebyshev series over
// 16-day pieces of universal time, 1750-01-01 0h to 2151-01-01 0h, its
// coefficients worked from the full model when the program is built. A
// logbook row cannot afford the full model's 150 us; a piece costs a few
// dozen multiplications and follows the model to 0.0003" in the
// declination and 0.0003 s in the equation of time at worst (where Delta T
// steps from one polynomial to the next), far inside the 0.001' and 0.01 s
// that could ever tip a printed figure: 1.8 MB of coefficients. (A per-day table
// interpolated from its neighbours was the plainer road, but a logbook of
// random dates would still pay several full workings a row.)
inline constexpr int kSeriesPieceDays = 16;
inline constexpr int kSeriesTerms = 12;        // coefficients of each quantity in a piece
inline constexpr double kSeriesFirstMjd = -39766;  // 1750-01-01 0h UT
inline constexpr int kSeriesPieces = 9154;     // to 2151-01-01 0h UT and a little past

// One piece: the declination's coefficients, then the equation of time's.
struct SeriesPiece {
  double declination[kSeriesTerms];
  double equation_of_time[kSeriesTerms];
};

// The pieces, worked at build time by sun_series_maker.
extern const SeriesPiece kSunSeries[kSeriesPieces];

// The Sun at a universal time as a modified Julian day number and the
// fraction of that day; the instant must lie in the series' span (1750 to
// 2150; LookUpSun checks the date before it asks).
ApparentSun SeriesSunAt(double mjd, double day_fraction);

// The nodes of a piece: the instants, as fractions 0 to 1 of the piece, at
// which the maker works the full model (Chebyshev-Gauss nodes).
inline double SeriesNode(int k) { return (1 - std::cos(std::numbers::pi * (k + 0.5) / kSeriesTerms)) / 2; }
