// SPDX-License-Identifier: MIT
#include "almanac/series/sun_series.h"

namespace {

// Clenshaw's recurrence for sum c[j] T_j(x), -1 <= x <= 1 (Press et al.,
// Numerical Recipes, 3rd ed., 5.8).
double Chebyshev(const double (&c)[kSeriesTerms], double x) {
  double b1 = 0, b2 = 0;
  for (int j = kSeriesTerms - 1; j >= 1; --j) {
    double b = 2 * x * b1 - b2 + c[j];
    b2 = b1;
    b1 = b;
  }
  return x * b1 - b2 + c[0];
}

}  // namespace

ApparentSun SeriesSunAt(double mjd, double day_fraction) {
  double days = (mjd - kSeriesFirstMjd) + day_fraction;
  int piece = static_cast<int>(days / kSeriesPieceDays);
  const SeriesPiece& p = kSunSeries[piece];
  double x = 2 * (days - piece * kSeriesPieceDays) / kSeriesPieceDays - 1;
  return {Chebyshev(p.declination, x), Chebyshev(p.equation_of_time, x)};
}
