// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A place on the Earth in degrees: latitude north positive, longitude east
// positive (as a chart's x grows eastward; the time sight's own longitude is
// west positive).
struct Position {
  double lat = 0;
  double lon_east = 0;
};

// Longitudes are kept in (-180, 180]: a line that crosses the date line
// stays one line.
double WrappedLongitude(double degrees);

// The texts a navigator writes, rounded half away from zero, with minutes
// that reach 60.0 carried into the degrees and never a locale's comma:
//   ChartLatitude(41.2055)      "41°12.3'N"
//   ChartLongitude(-67.4958)    "067°29.7'W"
//   BearingText(5.24)          "005.2°"
//   Fixed(1.234, 2)            "1.23"
std::string ChartLatitude(double lat);
std::string ChartLongitude(double lon_east);
std::string BearingText(double degrees);
// The same bearing as a plain figure for a table: "5.2", "112.3", 0.0 to 359.9.
std::string BearingFigure(double degrees);
// Fixed takes 0 to 15 decimals.
std::string Fixed(double value, int decimals);
// A whole number with leading zeros to `digits`: ZeroPadded(7, 3) "007".
std::string ZeroPadded(long long value, int digits);

// Distance in nautical miles (minutes of a great circle) between two nearby
// places, on the plane of their middle latitude: good to a thousandth of a
// mile within a few dozen miles, which is all a fix compares.
double NearbyMiles(const Position& a, const Position& b);
