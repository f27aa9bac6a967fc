// SPDX-License-Identifier: MIT
#include "position/time_sight_line.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {
constexpr double kRadian = std::numbers::pi / 180;

double Normalised(double bearing) {
  double b = std::fmod(bearing, 360.0);
  return b < 0 ? b + 360 : b;
}
}  // namespace

double LonPerLat(double azimuth, double lat) {
  double s = std::sin(azimuth * kRadian);
  if (s == 0) return std::numeric_limits<double>::infinity();
  return -std::cos(azimuth * kRadian) / (s * std::cos(lat * kRadian));
}

std::pair<double, double> LineDirections(double azimuth) {
  double a = Normalised(azimuth + 90);
  double b = Normalised(azimuth - 90);
  return a < b ? std::pair{a, b} : std::pair{b, a};
}

std::string LonPerLatWords(double lon_per_lat) {
  std::string amount = Fixed(std::fabs(lon_per_lat), 2);
  if (amount == "0.00") return "1' of latitude north does not move the longitude";
  return "1' of latitude north moves the longitude " + amount + "' " + (lon_per_lat > 0 ? "E" : "W");
}

bool NearMeridian(double azimuth) { return OffMeridian(azimuth) < kNearMeridian; }

std::string NearMeridianWarning(const SunAzimuth& z, double lon_per_lat, Wording words) {
  if (!NearMeridian(z.true_bearing)) return {};
  return Filled(words("TimeSightLine", USER_TEXT("TimeSightLine",
                                                 "the Sun bore %1, within 30° of the meridian: the line runs nearly "
                                                 "east and west, and each 1' of error in the latitude moves the "
                                                 "longitude %2'")),
                {AzimuthWords(z), Fixed(std::fabs(lon_per_lat), 2)});
}

TimeSightFigures FiguresOf(const SightInputs& in, const SightWork& w) {
  return {.gmt = w.Gmt, .ho = w.HoMinutes / 60, .dec = w.Dec, .eqt = w.EqT, .morning = in.Morning};
}

std::optional<TimeSightWorking> WorkTimeSight(const TimeSightFigures& f, double lat) {
  if (!(std::fabs(lat) < 90) || !(std::fabs(f.dec) < 90)) return std::nullopt;
  double p = 90 - f.dec;
  double s = (f.ho + lat + p) / 2;
  double sin_sq = std::cos(s * kRadian) * std::sin((s - f.ho) * kRadian) /
                  (std::cos(lat * kRadian) * std::sin(p * kRadian));
  // Above 1 the Sun never sinks so low here; below 0 it never climbs so high.
  // Exactly 0 is the meridian, where a time sight gives no longitude.
  if (!(sin_sq > 0 && sin_sq <= 1)) return std::nullopt;
  TimeSightWorking out;
  out.hour_angle = 2 * std::asin(std::sqrt(sin_sq)) / kRadian;
  double t_hours = out.hour_angle / 15;
  double apparent = f.morning ? 12 - t_hours : 12 + t_hours;  // 24-hour clock
  double mean = apparent + f.eqt;
  double lon_west = WrappedLongitude((f.gmt - mean) * 15);
  out.azimuth = AzimuthOfSun(lat, f.dec, out.hour_angle, f.morning);
  out.line.through = {lat, lon_west == 0 ? 0.0 : -lon_west};
  out.line.azimuth = out.azimuth.true_bearing;
  out.line.lon_per_lat = LonPerLat(out.line.azimuth, lat);
  return out;
}

SumnerLine SumnerLineOf(const SightInputs& in, const SightWork& w) {
  SumnerLine out;
  out.azimuth = AzimuthOfSun(w.Lat, w.Dec, 2 * w.HalfT, in.Morning);
  out.line.through = {w.Lat, w.Lon == 0 ? 0.0 : -w.Lon};
  out.line.azimuth = out.azimuth.true_bearing;
  out.line.lon_per_lat = LonPerLat(out.line.azimuth, w.Lat);
  out.warning = NearMeridianWarning(out.azimuth, out.line.lon_per_lat);
  return out;
}
