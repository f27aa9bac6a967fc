// SPDX-License-Identifier: MIT
#include <cmath>

#include "core/narrowing.h"
#include "core/reduction.h"
#include "core/tabular_log.h"
#include "core/text_value.h"

namespace {

// The degree and minute split of an angle as the worked form shows it:
// whole degrees by floor, minutes rounded by the table mode, 60 carried.
bool SplitAngle(double angle, bool round_to_table, std::int16_t& degrees, double& minutes) {
  auto whole = FloorToInt16(angle);
  if (!whole || *whole == 32767) return false;
  degrees = *whole;
  minutes = DisplayMinutes((angle - degrees) * 60, round_to_table);
  if (minutes == 60.0) {
    minutes = 0;
    degrees = static_cast<std::int16_t>(degrees + 1);
  }
  return true;
}

}  // namespace

ReductionFault HourAngleReduction(const SightInputs& in, SightWork& w, FigureHook* hook) {
  const bool table = in.RoundToTable;
  // The half-sum formula holds only inside these bounds; outside them the
  // trigonometric functions would wrap round and give a false hour angle.
  if (!(std::fabs(w.Lat) <= 90)) return ReductionFault::LatitudeBeyondPole;
  if (!(std::fabs(w.Dec) < 90)) return ReductionFault::DeclinationBeyondPole;
  if (!(w.HoMinutes < 90 * 60)) return ReductionFault::AltitudeAtZenith;
  if (!(w.HoMinutes > -90 * 60)) return ReductionFault::AltitudeBelowReach;

  // The polar distance keeps only the minutes the worked form shows.
  double p = 90 - w.Dec;
  if (!SplitAngle(p, table, w.PDeg, w.PMin)) return ReductionFault::DeclinationBeyondPole;
  w.PolarDist = w.PMin / 60 + w.PDeg;
  if (!GoesOn(hook, WrittenFigure::PolarDistance, w)) return ReductionFault::StoppedByHook;

  w.HalfSum = ((w.PolarDist * 60 + w.HoMinutes) + w.Lat * 60) / 2 / 60;
  if (!GoesOn(hook, WrittenFigure::HalfSum, w)) return ReductionFault::StoppedByHook;
  if (!SplitAngle(w.HalfSum, table, w.SDeg, w.SMin)) return ReductionFault::AltitudeAboveReach;
  w.Remainder = w.HalfSum - w.HoMinutes / 60;
  if (!GoesOn(hook, WrittenFigure::Remainder, w)) return ReductionFault::StoppedByHook;
  if (!SplitAngle(w.Remainder, table, w.RDeg, w.RMin)) return ReductionFault::AltitudeAboveReach;

  // On the meridian the remainder is 0 or the half sum is 90°, and a log
  // argument is 0. Both are sums of decimal fractions, a few units off in the
  // last bit, which sin and cos would turn into a log of -6; so they are
  // compared to far finer than any entry can reach, not to the last bit.
  const double meridian_tolerance = 1e-9;
  if (std::fabs(w.Remainder) <= meridian_tolerance || std::fabs(w.HalfSum - 90) <= meridian_tolerance)
    return ReductionFault::AltitudeOnMeridian;

  double sin_r = std::sin(Radians(w.Remainder, w.Pi));
  // Past the meridian test, a log argument that is not positive means the
  // observed altitude lies above what the Sun reaches here.
  if (!(sin_r > 0)) return ReductionFault::AltitudeAboveReach;
  w.LogSinR = TabularLog(+1, sin_r);
  double sin_p = std::sin(Radians(w.PolarDist, w.Pi));
  if (!(sin_p > 0)) return ReductionFault::DeclinationBeyondPole;
  w.LogCscP = TabularLog(-1, sin_p);
  // cos 90° in double is a small positive number, so the pole itself passes.
  double cos_l = std::cos(Radians(w.Lat, w.Pi));
  if (!(cos_l > 0)) return ReductionFault::LatitudeBeyondPole;
  w.LogSecL = TabularLog(-1, cos_l);
  double cos_s = std::cos(Radians(w.HalfSum, w.Pi));
  if (!(cos_s > 0)) return ReductionFault::AltitudeAboveReach;
  w.LogCosS = TabularLog(+1, cos_s);
  if (!GoesOn(hook, WrittenFigure::FourLogs, w)) return ReductionFault::StoppedByHook;

  w.SumLogs = ((w.LogSinR + w.LogCscP) + w.LogSecL) + w.LogCosS;
  if (!GoesOn(hook, WrittenFigure::SumOfLogs, w)) return ReductionFault::StoppedByHook;

  // Half the sum carries +20 from the four tables; dropping one ten leaves
  // 10 + log sin(t/2), which cannot exceed 10. Beyond that sin²(t/2) would
  // exceed 1: the Sun never sinks to this altitude here. Exactly 10 is the
  // Sun at its lower transit, half an hour angle of 90°. The sum is compared
  // to its five decimals, as the tables hold it, not to the last binary bit.
  const double half = w.SumLogs / 2;
  const double tolerance = 1e-9;
  if (half > 20 + tolerance) return ReductionFault::AltitudeBelowReach;
  if (half >= 20 - tolerance) {
    w.HT = 10;
  } else {
    w.HT = half;
    while (w.HT >= 10) w.HT -= 10;
    // Half a sum of five-decimal logs has exactly six decimals. The binary
    // sum is a few units off in its last bit, noise that would reach the
    // 15th digit that the worked form prints of hT, and push "Time = " off
    // its column.
    w.HT = RoundHalfUp(w.HT, 1000000);
  }
  if (!GoesOn(hook, WrittenFigure::HT, w)) return ReductionFault::StoppedByHook;

  // The half hour angle from its sine, as an arcsine through the arctangent;
  // the tiny guard keeps the division finite at 90°.
  double u = 1 / std::pow(10.0, 10 - w.HT);
  w.HalfT = std::atan(u / (std::sqrt((-u) * u + 1) + 9.999999e-21)) * 180 / w.Pi;

  if (table) {
    // Whole minutes, as the tables are entered; 59.5' or more is the next degree.
    double whole_degrees = std::floor(w.HalfT);
    double minutes = std::floor((w.HalfT - whole_degrees) * 60 + 0.5);
    w.HalfT = whole_degrees + minutes / 60;
    double sin_half_t = std::sin(Radians(w.HalfT, w.Pi));
    if (!(sin_half_t > 0)) return ReductionFault::HalfHourAngleRoundsToZero;
    w.TableLog = TabularLog(+1, sin_half_t);
  }
  return ReductionFault::None;
}
