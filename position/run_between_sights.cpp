// SPDX-License-Identifier: MIT
#include "position/run_between_sights.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kRadian = std::numbers::pi / 180;

double MeridionalPart(double lat) { return std::log(std::tan(std::numbers::pi / 4 + lat * kRadian / 2)); }
}  // namespace

std::string RunRefusal(const Run& run, Wording words) {
  if (!std::isfinite(run.course) || run.course < 0 || run.course > 360) {
    return Filled(words("RunBetweenSights", USER_TEXT("RunBetweenSights", "the course %1° lies outside 0 to 360°")),
                  {Fixed(run.course, 1)});
  }
  if (!std::isfinite(run.distance) || run.distance < 0) {
    return Filled(words("RunBetweenSights", USER_TEXT("RunBetweenSights", "the run %1 miles is negative")),
                  {Fixed(run.distance, 1)});
  }
  return {};
}

double RunChangeOfLatitude(const Run& run) { return run.distance * std::cos(run.course * kRadian) / 60; }

std::optional<Position> AlongRhumbLine(const Position& from, const Run& run) {
  double d_lat = RunChangeOfLatitude(run);
  double to_lat = from.lat + d_lat;
  if (!(std::fabs(to_lat) < 90)) return std::nullopt;
  double d_mer = MeridionalPart(to_lat) - MeridionalPart(from.lat);
  double east_miles = run.distance * std::sin(run.course * kRadian);
  // On (or nearly on) a parallel the ratio of the changes is the cosine.
  double q = std::fabs(d_mer) > 1e-12 ? d_lat * kRadian / d_mer : std::cos(from.lat * kRadian);
  double d_lon = east_miles / 60 / q;
  return Position{to_lat, WrappedLongitude(from.lon_east + d_lon)};
}
