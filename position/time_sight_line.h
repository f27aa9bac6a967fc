// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/sight_inputs.h"
#include "core/sight_work.h"
#include "core/user_text.h"
#include "position/chart_text.h"
#include "position/sun_azimuth.h"

// A line of position: the place the sight was worked to, and the Sun's
// bearing from there. The line runs at right angles to the bearing.
struct LineOfPosition {
  Position through;
  double azimuth = 0;  // the Sun's true bearing, 0 to 360°
  // Minutes of longitude east for each 1' of latitude north along the line
  // (Norie's C, with its sign); infinite for a line that runs east and west.
  double lon_per_lat = 0;
};

// -cot Zn / cos L: along a line at right angles to the bearing Zn, 1' north
// moves -cot Zn miles east, which is that over cos L minutes of longitude.
// Exact for the tangent of the circle of equal altitude at latitude L.
double LonPerLat(double azimuth, double lat);

// The two true bearings in which the line runs, the smaller first.
std::pair<double, double> LineDirections(double azimuth);

// "1' of latitude north moves the longitude 1.23' W" (or E), to 0.01'.
std::string LonPerLatWords(double lon_per_lat);

// Within 30° of the meridian the line runs nearly east and west, and a
// small error of the latitude moves the longitude far.
inline constexpr double kNearMeridian = 30;
bool NearMeridian(double azimuth);
// The warning in words, or empty when the Sun bore further from the meridian;
// marked for translation under "TimeSightLine".
std::string NearMeridianWarning(const SunAzimuth& z, double lon_per_lat, Wording words = AsWritten);

// What a time sight fixes, whatever latitude it is worked at: the
// Greenwich time, the observed altitude after its corrections, the
// declination and the equation of time, all as the reduction used them,
// unrounded.
struct TimeSightFigures {
  double gmt = 0;      // hours
  double ho = 0;       // degrees
  double dec = 0;      // degrees, north positive
  double eqt = 0;      // hours added to apparent time to give mean time
  bool morning = true;
};

// The figures of a sight that RunReduction has worked without fault.
TimeSightFigures FiguresOf(const SightInputs& in, const SightWork& w);

// One working of a time sight at a latitude, unrounded: no log is rounded
// to five decimals and no time to the second, so that a fix crossed from it
// is as good as the sights. sin²(t/2) = cos s sin(s - h) sec L cosec p with
// s = (h + L + p) / 2 (the half-sum formula of the worked form, Bowditch),
// then LAT, LMT and the longitude as the form has them.
struct TimeSightWorking {
  double hour_angle = 0;  // t, degrees, 0 to 180
  SunAzimuth azimuth;
  LineOfPosition line;
};
// Empty when the Sun cannot stand at this altitude at this latitude.
std::optional<TimeSightWorking> WorkTimeSight(const TimeSightFigures& f, double lat);

// The line through the worked form itself: the hour angle from its hT
// (twice the half hour angle), its declination and latitude, and its
// printed longitude.
struct SumnerLine {
  SunAzimuth azimuth;
  LineOfPosition line;
  std::string warning;  // the near-meridian warning, or empty
};
SumnerLine SumnerLineOf(const SightInputs& in, const SightWork& w);
