// SPDX-License-Identifier: MIT
#include "position/sun_azimuth.h"

#include <cmath>
#include <numbers>

#include "position/chart_text.h"

namespace {
constexpr double kRadian = std::numbers::pi / 180;
}  // namespace

SunAzimuth AzimuthOfSun(double lat, double dec, double hour_angle, bool morning) {
  double L = lat * kRadian;
  double d = dec * kRadian;
  double t = hour_angle * kRadian;
  // From the north, towards the side of the meridian the Sun is on.
  // The numerator is never negative for t from 0 to 180°, so Z is 0 to 180°.
  double from_north =
      std::atan2(std::sin(t) * std::cos(d), std::cos(L) * std::sin(d) - std::sin(L) * std::cos(d) * std::cos(t)) /
      kRadian;
  SunAzimuth z;
  z.east = morning;
  z.south_latitude = lat < 0;
  z.true_bearing = morning ? from_north : std::fmod(360 - from_north, 360.0);
  z.from_pole = z.south_latitude ? 180 - from_north : from_north;
  return z;
}

std::string AzimuthWords(const SunAzimuth& z) {
  std::string angle = Fixed(z.from_pole, 1);
  return std::string(z.south_latitude ? "S " : "N ") + angle + "° " + (z.east ? "E" : "W");
}

double OffMeridian(double true_bearing) {
  double a = std::fmod(std::fabs(true_bearing), 180.0);
  return a > 90 ? 180 - a : a;
}
