// SPDX-License-Identifier: MIT
#include "position/chart_text.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "core/powers_of_ten.h"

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
  double scale = kPowersOfTen[decimals];
  double units = std::round(value * scale);  // half away from zero
  // Below 2^50 units, the double nearest units / 10^d lies within an eighth
  // of a unit of the last decimal from that decimal, which is therefore the
  // text: the units' digits with the point set in. That is a tenth of the
  // work of to_chars with a precision, which a logbook pays on every row
  // (the million-row logbook's 2 s).
  if (std::fabs(units) < 0x1p50) {
    auto n = static_cast<long long>(units);
    char digits[24];
    std::string text(n < 0 ? "-" : "");
    auto end = std::to_chars(digits, digits + sizeof digits, n < 0 ? -n : n).ptr;
    auto count = static_cast<int>(end - digits);
    if (count <= decimals) text.append(static_cast<std::size_t>(decimals + 1 - count), '0');
    text.append(digits, end);
    if (decimals > 0) text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
    return text;
  }
  // The double itself, written to the decimals: infinities and the widest figures.
  char text[400];
  auto result = std::to_chars(text, text + sizeof text, units / scale, std::chars_format::fixed, decimals);
  return std::string(text, result.ptr);
}

double NearbyMiles(const Position& a, const Position& b) {
  double north = (b.lat - a.lat) * 60;
  double east = WrappedLongitude(b.lon_east - a.lon_east) * 60 * std::cos((a.lat + b.lat) / 2 * kRadian);
  return std::hypot(north, east);
}
