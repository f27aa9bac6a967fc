// SPDX-License-Identifier: MIT
#include "almanac/almanac_rounding.h"

#include <cmath>

SunAlmanac AlmanacFigures(const ApparentSun& sun) {
  SunAlmanac figures;
  // Rounded once, in tenths of a minute of arc, so that 59.96' becomes the
  // next degree and never "60.0".
  long tenths = std::lround(std::floor(std::fabs(sun.declination) * 600 + 0.5));
  figures.dec_degrees = static_cast<int>(tenths / 600);
  figures.dec_minutes = static_cast<double>(tenths % 600) / 10;
  figures.dec_south = sun.declination < 0;
  long seconds = std::lround(std::floor(std::fabs(sun.equation_of_time) * 60 + 0.5));
  figures.eqt_minutes = static_cast<int>(seconds / 60);
  figures.eqt_seconds = static_cast<int>(seconds % 60);
  figures.sun_ahead = sun.equation_of_time > 0;
  return figures;
}
