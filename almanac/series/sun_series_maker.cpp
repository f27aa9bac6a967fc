// SPDX-License-Identifier: MIT
// Works the Sun's Chebyshev series from the full model when the program is
// built, and writes them as a C++ source holding kSunSeries:
//
//   sun_series_maker OUT.cpp
//
// Each piece fits the declination and the equation of time at the
// Chebyshev-Gauss nodes of its 16 days (Press et al., Numerical Recipes,
// 3rd ed., 5.8, eq. 5.8.7). The numbers are written as hexadecimal floats,
// so that the table holds exactly the doubles worked here. About 110,000
// workings of the full model: the pieces are shared among four threads.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "almanac/apparent_sun.h"
#include "almanac/series/sun_series.h"

namespace {

SeriesPiece FitPiece(int piece) {
  double dec[kSeriesTerms], eqt[kSeriesTerms], x[kSeriesTerms];
  for (int k = 0; k < kSeriesTerms; ++k) {
    double days = piece * kSeriesPieceDays + SeriesNode(k) * kSeriesPieceDays;
    double whole = std::floor(days);
    ApparentSun sun = ApparentSunAtUniversalTime(kSeriesFirstMjd + whole, days - whole);
    dec[k] = sun.declination;
    eqt[k] = sun.equation_of_time;
    x[k] = 2 * SeriesNode(k) - 1;
  }
  SeriesPiece fitted{};
  for (int j = 0; j < kSeriesTerms; ++j) {
    double d = 0, e = 0;
    for (int k = 0; k < kSeriesTerms; ++k) {
      double t = std::cos(j * std::acos(x[k]));
      d += dec[k] * t;
      e += eqt[k] * t;
    }
    double scale = (j == 0 ? 1.0 : 2.0) / kSeriesTerms;
    fitted.declination[j] = d * scale;
    fitted.equation_of_time[j] = e * scale;
  }
  return fitted;
}

void WriteTerms(std::FILE* out, const double (&c)[kSeriesTerms]) {
  std::fputs("{", out);
  for (int j = 0; j < kSeriesTerms; ++j) std::fprintf(out, "%s%a", j ? "," : "", c[j]);
  std::fputs("}", out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: sun_series_maker OUT.cpp\n", stderr);
    return 2;
  }
  std::vector<SeriesPiece> pieces(kSeriesPieces);
  const int threads = 4;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&pieces, t] {
      for (int p = t; p < kSeriesPieces; p += threads) pieces[p] = FitPiece(p);
    });
  }
  for (std::thread& w : workers) w.join();

  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fputs("// SPDX-License-Identifier: MIT\n// Made by sun_series_maker from the full model; not to be edited.\n"
             "#include \"almanac/series/sun_series.h\"\n\nconst SeriesPiece kSunSeries[kSeriesPieces] = {\n",
             out);
  for (const SeriesPiece& p : pieces) {
    std::fputs("{", out);
    WriteTerms(out, p.declination);
    std::fputs(",", out);
    WriteTerms(out, p.equation_of_time);
    std::fputs("},\n", out);
  }
  std::fputs("};\n", out);
  return std::fclose(out) == 0 ? 0 : 1;
}
