// SPDX-License-Identifier: MIT
#include "position/chart_text.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRadian = std::numbers::pi / 180;

// Degrees and tenths of minutes of a magnitude, rounded half away from zero.
struct DegreesTenths {
  long long degrees;
  long long tenths;  // 0 to 599
};
DegreesTenths Split(double magnitude) {
  auto all = static_cast<long long>(std::floor(magnitude * 600 + 0.5));
  return {all / 600, all % 600};
}


std::string DegreesMinutes(double magnitude, int degree_digits) {
  DegreesTenths s = Split(magnitude);
  return ZeroPadded(s.degrees, degree_digits) + "°" + ZeroPadded(s.tenths / 10, 2) + "." +
         std::to_string(s.tenths % 10) + "'";
}

}  // namespace

std::string ZeroPadded(long long value, int digits) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
  return text;
}

double WrappedLongitude(double degrees) {
  double wrapped = std::remainder(degrees, 360.0);
  return wrapped == -180 ? 180 : wrapped;
}

std::string ChartLatitude(double lat) { return DegreesMinutes(std::fabs(lat), 2) + (lat < 0 ? "S" : "N"); }

std::string ChartLongitude(double lon_east) {
  // West when 0 or more in the time sight's sense: 0° itself is named W.
  return DegreesMinutes(std::fabs(lon_east), 3) + (lon_east > 0 ? "E" : "W");
}

namespace {
long long BearingTenths(double degrees) {
  auto tenths = static_cast<long long>(std::floor(degrees * 10 + 0.5)) % 3600;
  return tenths < 0 ? tenths + 3600 : tenths;
}
}  // namespace

std::string BearingText(double degrees) {
  long long tenths = BearingTenths(degrees);
  return ZeroPadded(tenths / 10, 3) + "." + std::to_string(tenths % 10) + "°";
}

std::string BearingFigure(double degrees) {
  long long tenths = BearingTenths(degrees);
  std::string text = std::to_string(tenths / 10);
  text += '.';
  text += static_cast<char>('0' + tenths % 10);
  return text;
}

std::string Fixed(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  double rounded = std::round(value * scale) / scale;  // half away from zero
  if (rounded == 0) rounded = 0;                       // no "-0.00"
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, decimals);
  return std::string(text, result.ptr);
}

double NearbyMiles(const Position& a, const Position& b) {
  double north = (b.lat - a.lat) * 60;
  double east = WrappedLongitude(b.lon_east - a.lon_east) * 60 * std::cos((a.lat + b.lat) / 2 * kRadian);
  return std::hypot(north, east);
}
