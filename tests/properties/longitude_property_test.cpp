#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/properties/sight_sample.h"
#include "tests/properties/worked_run.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double degrees) { return degrees * kPi / 180; }
double Deg(double radians) { return radians * 180 / kPi; }

// The same spherical triangle solved directly, with no tables:
// cos t = (sin Ho - sin L sin d) / (cos L cos d).
double CosHourAngle(double ho, double lat, double dec) {
  return (std::sin(Rad(ho)) - std::sin(Rad(lat)) * std::sin(Rad(dec))) / (std::cos(Rad(lat)) * std::cos(Rad(dec)));
}

// The hour angle t in degrees, or NaN where the Sun never has that altitude.
double HourAngle(double ho, double lat, double dec) {
  double c = CosHourAngle(ho, lat, dec);
  return std::fabs(c) <= 1 ? Deg(std::acos(c)) : std::nan("");
}

// The reduction takes the polar distance to the minutes the worked form
// shows: to tenths, or with table values to whole minutes. The triangle it
// solves has a declination up to half that step away from the entered one.
double PolarDistanceStep(bool table) { return (table ? 1.0 : 0.1) / 60; }

// Five-place logs. Each of the four tabular logs is rounded to five decimals,
// off by at most 0.5e-5; their sum by 2e-5, and hT, half of it, by 1e-5.
// (hT keeps exactly the six decimals of that half.) So sin(t/2) is known only
// within a factor of 10^(±1e-5), a relative error of ln(10)·1e-5, and t/2
// within about tan(t/2)·ln(10)·1e-5 radians, a bound that grows without limit
// as t nears 180°. Rather than that first-order form, the bound is the exact
// effect of the factor on the arcsine, which stays finite (at most the way up
// to 90°) where tan(t/2) blows up.
double LogBoundOnHourAngle(double t) {
  const double factor = std::pow(10.0, 1e-5) * (1 + 1e-12);
  double half = Rad(t / 2);
  double s = std::sin(half);
  double high = std::asin(std::min(1.0, s * factor));
  double low = std::asin(s / factor);
  return 2 * Deg(std::max(high - half, half - low));
}

struct LongitudeBound {
  bool edge = false;  // the bound cannot be given: the nearby triangle has no solution
  double degrees = 0;
};

// How far the printed longitude may lie from the direct solution, in degrees
// of longitude (an error in t moves the longitude by the same arc):
//   polar distance rounding   the spread of t over declinations within half
//                             a step (0.05', or 0.5' with table values);
//                             near the meridian or the lower transit t
//                             changes fast with d, and where that nearby
//                             triangle has no solution the case is an edge;
//   five-place logs           LogBoundOnHourAngle, taken at each of those t;
//   table values              the half hour angle to whole minutes: 0.5' of
//                             t/2, 1' of t;
//   apparent time             whole seconds: 0.5 s of time, 7.5" of arc;
//   local mean time           the apparent time enters with whole seconds and
//                             the equation of time has whole seconds, so its
//                             split rounds away only float noise;
//   longitude in time         five decimals of an hour: 0.5e-5 h, 0.27" of arc;
//   longitude in arc          minutes to tenths: 0.05', from a minutes value
//                             first narrowed to single (60 · 2^-24 at most).
LongitudeBound Bound(const SightWork& w, bool table) {
  const double ho = w.HoMinutes / 60;
  const double step = PolarDistanceStep(table) / 2;
  const double t = HourAngle(ho, w.Lat, w.Dec);
  LongitudeBound bound;
  double spread = 0;
  double logs = 0;
  for (double shift : {-step, 0.0, step}) {
    double nearby = HourAngle(ho, w.Lat, w.Dec + shift);
    if (std::isnan(nearby)) {
      bound.edge = true;
      return bound;
    }
    spread = std::max(spread, std::fabs(nearby - t));
    logs = std::max(logs, LogBoundOnHourAngle(nearby));
  }
  bound.degrees = spread + logs + (table ? 1.0 / 60 : 0) + 0.5 * 15 / 3600 + 1e-7 + 0.5e-5 * 15 +
                  (0.05 + 60.0 / (1 << 24)) / 60 + 1e-9;
  return bound;
}

// The longitude of the direct solution, in the record's sense: GMT - LMT in
// arc, positive west, with local mean time from the same equation of time.
double DirectLongitude(const SightWork& w, bool morning) {
  double t = HourAngle(w.HoMinutes / 60, w.Lat, w.Dec);
  double apparent = morning ? 12 - t / 15 : 12 + t / 15;  // 24-hour clock
  double lon = (w.Gmt - (apparent + w.EqT)) * 15;
  return std::remainder(lon, 360.0);
}

double PrintedLongitude(const SightWork& w) {
  double magnitude = w.LonDeg + static_cast<double>(w.LonMin) / 60;
  return w.Lon >= 0 ? magnitude : -magnitude;
}

TEST(LongitudeProperty, AgreesWithTheDirectSolutionWithinTheTablesBound) {
  const auto sample = SightSample(kSampleSize);
  FailureLog failures;
  int checked = 0;
  int edges = 0;
  int printed = 0;
  double widest = 0;
  double closest = 0;  // the largest share of its bound that a case used
  std::vector<double> bounds;
  for (const SightInputs& in : sample) {
    const WorkedRun run = Calculate(in);
    if (run.fault != ReductionFault::None) continue;
    ++printed;
    const SightWork& w = run.record;
    // At the pole every hour angle gives the same altitude: no longitude.
    if (std::fabs(w.Lat) >= 90) {
      ++edges;
      continue;
    }
    LongitudeBound bound = Bound(w, in.RoundToTable);
    if (bound.edge) {
      ++edges;
      continue;
    }
    ++checked;
    widest = std::max(widest, bound.degrees);
    bounds.push_back(bound.degrees);
    double printed_lon = PrintedLongitude(w);
    double off = std::fabs(std::remainder(printed_lon - DirectLongitude(w, in.Morning), 360.0));
    closest = std::max(closest, off / bound.degrees);
    if (!(off <= bound.degrees) || !(std::fabs(printed_lon) <= 180)) {
      failures.Add([&] {
        std::ostringstream os;
        os.precision(10);
        os << Describe(in) << "\n  printed " << printed_lon << ", direct " << DirectLongitude(w, in.Morning)
           << ", off by " << off << " beyond the bound " << bound.degrees;
        return os.str();
      });
    }
  }
  RecordProperty("checked", checked);
  RecordProperty("edges", edges);
  RecordProperty("widest_bound_arcmin", std::to_string(widest * 60));
  if (!bounds.empty()) {
    std::nth_element(bounds.begin(), bounds.begin() + bounds.size() / 2, bounds.end());
    RecordProperty("median_bound_arcmin", std::to_string(bounds[bounds.size() / 2] * 60));
  }
  RecordProperty("largest_share_of_bound", std::to_string(closest));
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
  // Most printed sights must be checked, not waved through as edges.
  EXPECT_GT(checked, static_cast<int>(kSampleSize / 3));
  EXPECT_LT(edges, printed / 50);
}

// A sight the reduction refuses must have no solution: the direct formula
// gives |cos t| > 1 (the Sun never has that altitude there) or t = 0 (on the
// meridian), the latitude is beyond (or at) the pole, or a value is out of
// range (an altitude of 90° or more). Near the edges the reduction works a
// slightly different triangle with five-place logs, so a band is allowed on
// either side of |cos t| = 1:
//   the rounded polar distance: the reduction's triangle has a declination
//   up to half a step away, so cos t is taken at d - step/2, d and d + step/2
//   (cos t changes by about (cos t · tan d - tan L) · step/2 there), and an
//   extremum of cos t inside the step may exceed its ends by half their
//   second difference;
//   at the lower transit sin²(t/2) = (1 - cos t)/2 is known to a factor of
//   10^(±2e-5) (half the log sum to 1e-5 is sin(t/2) to 10^(±1e-5)), so
//   cos t within 2 · (1 - 10^(-2e-5)) of -1 may be refused;
//   with table values a half hour angle under 0.5' rounds to 0°00' and is
//   refused: cos t within 1 - cos(1') of 1.
// Conversely every sight that the reduction prints has a solution within
// the same band.
TEST(LongitudeProperty, RefusesExactlyTheSightsWithoutSolution) {
  const auto sample = SightSample(kSampleSize);
  FailureLog failures;
  int refused = 0;
  int printed = 0;
  for (const SightInputs& in : sample) {
    const WorkedRun run = Calculate(in);
    const SightWork& w = run.record;
    const double ho = w.HoMinutes / 60;
    const bool out_of_range = !(std::fabs(ho) < 90) || !(std::fabs(w.Dec) < 90) || !(std::fabs(w.Lat) <= 90);
    const bool pole = std::fabs(w.Lat) == 90;
    const double c = CosHourAngle(ho, w.Lat, w.Dec);
    const double step = PolarDistanceStep(in.RoundToTable) / 2;
    const double below = CosHourAngle(ho, w.Lat, w.Dec - step);
    const double above = CosHourAngle(ho, w.Lat, w.Dec + step);
    const double bend = std::fabs(below - 2 * c + above) / 2 + 1e-12;
    const double highest = std::max({below, c, above}) + bend;
    const double lowest = std::min({below, c, above}) - bend;
    const double meridian_band = in.RoundToTable ? 1 - std::cos(Rad(1.0 / 60)) : 0;
    const double transit_band = 2 * (1 - std::pow(10.0, -2e-5)) * (1 + 1e-6);
    const bool near_meridian = highest >= 1 - meridian_band;
    const bool near_transit = lowest <= -1 + transit_band;
    if (run.fault != ReductionFault::None) {
      ++refused;
      if (!(out_of_range || pole || near_meridian || near_transit))
        failures.Add([&] {
          std::ostringstream os;
          os.precision(10);
          os << Describe(in) << "\n  refused (" << FaultReason(run.fault) << ") with cos t = " << c;
          return os.str();
        });
    } else {
      ++printed;
      bool solvable = lowest <= 1 + meridian_band && highest >= -1 - transit_band;
      if (out_of_range || !(pole || solvable))
        failures.Add([&] {
          std::ostringstream os;
          os.precision(10);
          os << Describe(in) << "\n  printed with cos t = " << c;
          return os.str();
        });
    }
  }
  RecordProperty("refused", refused);
  RecordProperty("printed", printed);
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
  // Both kinds of run must be well represented in the sample.
  EXPECT_GT(refused, static_cast<int>(kSampleSize / 10));
  EXPECT_GT(printed, static_cast<int>(kSampleSize / 3));
}

}  // namespace
