// SPDX-License-Identifier: MIT
// Sights made from the almanac at a known place, worked back to it: the
// line of position through the true place, and the fix on it, with and
// without a run between the sights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

#include "core/reduction.h"
#include "position/fix.h"
#include "position/local_noon.h"
#include "tests/position/made_sight.h"

namespace {

constexpr double kRadian = std::numbers::pi / 180;

// The sight's figures as the reduction leaves them.
// The sight's figures as the reduction leaves them; empty when the Sun
// cannot stand at its altitude at the DR latitude, a sight the reduction
// refuses before any fix.
std::optional<TimeSightFigures> Figures(const SightInputs& in) {
  SightWork w{};
  w.Pi = ComputePi();
  if (RunReduction(in, w) != ReductionFault::None) return std::nullopt;
  return FiguresOf(in, w);
}

double DrLatitude(const SightInputs& in) {
  double lat = std::stod(in.LatDegText) + std::stod(in.LatMinText) / 60;
  return in.LatSouth ? -lat : lat;
}

// Miles from a place to a line, on the plane about the line's place.
double MilesOff(const LineOfPosition& line, const Position& p) {
  double north = (p.lat - line.through.lat) * 60;
  double east = WrappedLongitude(p.lon_east - line.through.lon_east) * 60 * std::cos(line.through.lat * kRadian);
  // The line runs (cos Z, -sin Z) in (east, north); the Sun's bearing is its normal.
  return std::fabs(east * std::sin(line.azimuth * kRadian) + north * std::cos(line.azimuth * kRadian));
}

void Report(const char* what, std::vector<double> miles) {
  std::sort(miles.begin(), miles.end());
  auto at = [&](double share) { return miles[static_cast<std::size_t>(share * (miles.size() - 1))]; };
  std::printf("%s: %zu cases, error median %.4f', 95%% %.4f', 99%% %.4f', worst %.4f'\n", what, miles.size(), at(0.5),
              at(0.95), at(0.99), miles.back());
}

struct Sampler {
  std::mt19937 random{1843};
  std::uniform_real_distribution<double> lat{-60, 60}, lon{-180, 180}, unit{0, 1};
  std::uniform_int_distribution<int> month{1, 12}, day{1, 28}, second{0, 86399};
  double Off(double most) { return (2 * unit(random) - 1) * most / 60; }
  Position Place() { return {lat(random), lon(random)}; }
  CivilDate Date() { return {2026, month(random), day(random)}; }
};

TEST(KnownPosition, EachSumnerLinePassesThroughThePlace) {
  Sampler s;
  std::vector<double> near_dr, far_dr;
  while (near_dr.size() < 2000 || far_dr.size() < 2000) {
    Position truth = s.Place();
    bool near = near_dr.size() < 2000;
    double off = s.Off(near ? 10 : 30);
    std::optional<MadeSight> made = MakeTimeSight(truth, s.Date(), s.second(s.random), truth.lat + off);
    // Below 60° and, since the circle curves away from its tangent by
    // about s² tan h / 6876' at s miles along it, at least 32° off the
    // meridian, where 10' of latitude is at most 19 miles along the line
    // (at 30° and 60° of altitude the curve reaches 0.101').
    if (!made || made->altitude < 5 || made->altitude > 60 || OffMeridian(made->azimuth) < 32) continue;
    std::optional<TimeSightFigures> f = Figures(made->inputs);
    ASSERT_TRUE(f);
    std::optional<TimeSightWorking> w = WorkTimeSight(*f, DrLatitude(made->inputs));
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->azimuth.true_bearing, made->azimuth, 2);
    double miles = MilesOff(w->line, truth);
    if (near) {
      ASSERT_LT(miles, 0.1) << made->inputs.TimeText << " off " << off * 60;
      near_dr.push_back(miles);
    } else {
      far_dr.push_back(miles);
    }
  }
  Report("Sumner line, DR within 10'", near_dr);
  Report("Sumner line, DR within 30' (not bounded)", far_dr);
}

// Two time sights at places `run` apart, the second at `second` at its GMT;
// each worked from a DR latitude up to 30' out.
struct TwoSights {
  FixSight first, second;
  double cut;
};
std::optional<TwoSights> MakeTwoSights(Sampler& s, const Position& second, const Run& run, const CivilDate& date,
                                       int gmt2, int interval) {
  std::optional<Position> first = AlongRhumbLine(second, {std::fmod(run.course + 180, 360.0), run.distance});
  if (!first || gmt2 - interval < 0) return std::nullopt;
  auto a = MakeTimeSight(*first, date, gmt2 - interval, first->lat + s.Off(30));
  auto b = MakeTimeSight(second, date, gmt2, second.lat + s.Off(30));
  if (!a || !b || a->altitude < 5 || b->altitude < 5 || a->altitude > 60 || b->altitude > 60) return std::nullopt;
  double apart = std::fmod(std::fabs(a->azimuth - b->azimuth), 180.0);
  double cut = apart > 90 ? 180 - apart : apart;
  std::optional<TimeSightFigures> fa = Figures(a->inputs), fb = Figures(b->inputs);
  if (!fa || !fb) return std::nullopt;
  return TwoSights{TimeSightForFix(*fa, DrLatitude(a->inputs)), TimeSightForFix(*fb, DrLatitude(b->inputs)), cut};
}

void FixesLandOnThePlace(bool with_run) {
  Sampler s;
  std::vector<double> errors;
  std::vector<int> workings;
  std::uniform_real_distribution<double> course(0, 360), speed(4, 15);
  while (errors.size() < 1000) {
    Position truth = s.Place();
    int interval = 3600 + static_cast<int>(s.unit(s.random) * 5 * 3600);
    Run run{with_run ? course(s.random) : 0, with_run ? speed(s.random) * interval / 3600 : 0};
    auto two = MakeTwoSights(s, truth, run, s.Date(), s.second(s.random), interval);
    if (!two || two->cut < 60) continue;
    Fix fix = CrossSights(two->first, run, two->second);
    ASSERT_EQ(fix.refusal, "") << truth.lat << " " << truth.lon_east << " az " << fix.first_at_dr.line.azimuth;
    ASSERT_TRUE(fix.settled);
    double miles = NearbyMiles(fix.position, truth);
    ASSERT_LT(miles, 0.1) << truth.lat << " " << truth.lon_east << " run " << run.course << " " << run.distance;
    errors.push_back(miles);
    workings.push_back(fix.workings);
  }
  Report(with_run ? "fix of two sights with a run" : "fix of two sights", errors);
  std::printf("  workings: most %d, mean %.2f\n", *std::max_element(workings.begin(), workings.end()),
              std::accumulate(workings.begin(), workings.end(), 0.0) / workings.size());
}

TEST(KnownPosition, AFixOfTwoSightsLandsOnThePlace) { FixesLandOnThePlace(false); }
TEST(KnownPosition, AFixWithARunLandsOnTheSecondPlace) { FixesLandOnThePlace(true); }

// The day's work: a morning sight, the run to noon, the noon latitude; and
// the other way round, a noon latitude carried to an afternoon sight.
void DaysWorkLandsOnThePlace(bool noon_first) {
  Sampler s;
  std::vector<double> errors;
  std::uniform_real_distribution<double> course(0, 360), speed(4, 15);
  while (errors.size() < 1000) {
    Position truth = s.Place();  // the place of the later sight
    CivilDate date = s.Date();
    int interval = 2 * 3600 + static_cast<int>(s.unit(s.random) * 3 * 3600);
    Run run{course(s.random), speed(s.random) * interval / 3600};
    std::optional<Position> earlier = AlongRhumbLine(truth, {std::fmod(run.course + 180, 360.0), run.distance});
    if (!earlier) continue;
    const Position& noon_place = noon_first ? *earlier : truth;
    const Position& sight_place = noon_first ? truth : *earlier;
    std::optional<NoonAtGreenwich> noon_at = LocalNoonAtGreenwich(date, noon_place.lon_east);
    if (!noon_at) continue;
    int noon_seconds = static_cast<int>(std::lround(noon_at->ut_hours * 3600));
    int sight_seconds = noon_first ? noon_seconds + interval : noon_seconds - interval;
    if (sight_seconds < 0 || sight_seconds >= 86400) continue;
    auto sight = MakeTimeSight(sight_place, noon_at->date, sight_seconds, sight_place.lat + s.Off(30));
    if (!sight || sight->altitude < 5 || sight->altitude > 60 || OffMeridian(sight->azimuth) < kNearMeridian) continue;
    NoonInputs noon_in = MakeNoonSight(noon_place, date);
    NoonWork noon;
    if (!WorkNoonLatitude(noon_in, noon).empty()) continue;  // the Sun too near the zenith or the horizon
    std::optional<TimeSightFigures> f = Figures(sight->inputs);
    if (!f) continue;
    FixSight time = TimeSightForFix(*f, DrLatitude(sight->inputs));
    Fix fix = noon_first ? CrossSights(NoonForFix(noon), run, time) : CrossSights(time, run, NoonForFix(noon));
    ASSERT_EQ(fix.refusal, "");
    ASSERT_TRUE(fix.settled);
    double miles = NearbyMiles(fix.position, truth);
    ASSERT_LT(miles, 0.1) << truth.lat << " " << truth.lon_east;
    errors.push_back(miles);
  }
  Report(noon_first ? "noon latitude carried to an afternoon sight" : "morning sight carried to the noon latitude",
         errors);
}

TEST(KnownPosition, AMorningSightAndTheNoonLatitudeLandOnThePlace) { DaysWorkLandsOnThePlace(false); }
TEST(KnownPosition, TheNoonLatitudeAndAnAfternoonSightLandOnThePlace) { DaysWorkLandsOnThePlace(true); }

}  // namespace
