// SPDX-License-Identifier: MIT
#include <cmath>

#include "core/narrowing.h"
#include "core/reduction.h"
#include "core/text_value.h"

namespace {

int Sign(double x) { return (x > 0) - (x < 0); }

// Equation-of-time entries are flagged but not held by the window, so a
// value far beyond its range reaches this step; every whole part it drives is
// checked before it is stored.
constexpr ReductionFault kTooLarge = ReductionFault::EquationOfTimeTooLarge;

}  // namespace

ReductionFault TimeAndLongitude(const SightInputs& in, SightWork& w, FigureHook* hook) {
  // Each pair is one option group. With neither of morning and afternoon the
  // apparent time would be an earlier run's, and the worked form prints the
  // mark of each option that is set.
  if (in.Morning == in.Afternoon || in.SunAhead == in.SunBehind) return ReductionFault::OptionPairNotOneOfTwo;

  // Apparent time on the 12-hour clock: before noon by the hour angle in the
  // morning, after noon by it in the afternoon.
  double h = w.HalfT / 15;
  if (in.Morning) w.ApparentTime = 12 - (h + h);
  if (in.Afternoon) w.ApparentTime = h + h;
  if (!GoesOn(hook, WrittenFigure::ApparentTime, w)) return ReductionFault::StoppedByHook;

  auto apparent_hours = FloorToInt16(w.ApparentTime);
  if (!apparent_hours) return kTooLarge;
  w.ApparentH = *apparent_hours;
  w.ApparentM = static_cast<float>(std::floor((w.ApparentTime - w.ApparentH) * 60));
  w.ApparentS = static_cast<float>(
      std::floor((w.ApparentTime - w.ApparentH - static_cast<double>(w.ApparentM) / 60) * 3600 + 0.5));
  if (w.ApparentS >= 60) {
    w.ApparentS -= 60;
    w.ApparentM += 1;
  }
  if (w.ApparentM >= 60) {
    w.ApparentM -= 60;
    if (w.ApparentH == 32767) return kTooLarge;
    w.ApparentH = static_cast<std::int16_t>(w.ApparentH + 1);
  }

  // The equation of time turns apparent into mean time.
  w.EqtMin = TextValue(in.EqtMinText);
  w.EqtSec = TextValue(in.EqtSecText);
  w.EqT = w.EqtMin / 60 + w.EqtSec / 3600;
  if (in.SunAhead) w.EqT = -w.EqT;
  if (!GoesOn(hook, WrittenFigure::EquationOfTime, w)) return ReductionFault::StoppedByHook;

  // Mean time from the apparent time as the form shows it, whole seconds.
  w.Lmt = ((static_cast<double>(w.ApparentM) / 60 + w.ApparentH) + static_cast<double>(w.ApparentS) / 3600) +
          w.EqT;
  auto lmt_hours = FloorToInt16(w.Lmt);
  if (!lmt_hours) return kTooLarge;
  w.LmtH = *lmt_hours;
  w.LmtM = static_cast<std::int16_t>(std::floor((w.Lmt - w.LmtH) * 60));
  w.LmtS = static_cast<float>(std::floor((w.Lmt - w.LmtH - static_cast<double>(w.LmtM) / 60) * 3600 + 0.5));
  if (w.LmtS >= 60) {
    w.LmtS -= 60;
    w.LmtM = static_cast<std::int16_t>(w.LmtM + 1);
  }
  if (w.LmtM >= 60) {
    w.LmtM = static_cast<std::int16_t>(w.LmtM - 60);
    if (w.LmtH == 32767) return kTooLarge;
    w.LmtH = static_cast<std::int16_t>(w.LmtH + 1);
  }
  // The printout adds 12 to the hours of an afternoon sight.
  if (in.Afternoon && w.LmtH > 32767 - 12) return kTooLarge;
  w.Lmt = (static_cast<double>(w.LmtM) / 60 + w.LmtH) + static_cast<double>(w.LmtS) / 3600;
  if (in.Afternoon) w.Lmt += 12;

  w.Gmt = TimeTextHours(in.TimeText);

  // Longitude in time, positive west: Greenwich later than local means west.
  w.LonTime = w.Gmt - w.Lmt;
  if (!GoesOn(hook, WrittenFigure::LongitudeInTime, w)) return ReductionFault::StoppedByHook;
  auto lon_hours = TruncToInt16(w.LonTime);
  if (!lon_hours) return kTooLarge;
  w.LonTH = *lon_hours;
  w.LonTM = static_cast<float>(std::trunc(std::fabs((w.LonTime - w.LonTH) * 60)));
  w.LonTS = static_cast<float>(
      std::floor(((std::fabs(w.LonTime) - std::abs(w.LonTH)) * 60 - static_cast<double>(w.LonTM)) * 60 + 0.5));
  if (w.LonTS >= 60) {
    w.LonTS -= 60;
    w.LonTM += 1;
  }
  if (w.LonTM >= 60) {
    w.LonTM -= 60;
    // The hours move one further from zero, keeping the longitude's sign.
    double hours = w.LonTH + (w.LonTime < 0 ? -1.0 : 1.0);
    if (!FitsInt16(hours)) return kTooLarge;
    w.LonTH = static_cast<std::int16_t>(hours);
  }
  w.LonTime = RoundHalfUp(w.LonTime, 100000);

  // Longitude in arc, brought once into ±180 the short way round.
  w.Lon = w.LonTime * 15;
  if (!GoesOn(hook, WrittenFigure::LongitudeInArc, w)) return ReductionFault::StoppedByHook;
  if (std::fabs(w.Lon) > 180) w.Lon = (360 - std::fabs(w.Lon)) * (-Sign(w.Lon));

  auto lon_degrees = FloorToInt16(std::fabs(w.Lon));
  if (!lon_degrees || *lon_degrees == 32767) return kTooLarge;
  w.LonDeg = *lon_degrees;
  // Always tenths: the minutes are narrowed to single first, then rounded.
  float minutes = static_cast<float>((std::fabs(w.Lon) - w.LonDeg) * 60);
  w.LonMin = static_cast<float>(std::floor(static_cast<double>(minutes) * 10 + 0.5) / 10);
  if (w.LonMin == 60.0f) {
    w.LonMin = 0;
    w.LonDeg = static_cast<std::int16_t>(w.LonDeg + 1);
  }
  return ReductionFault::None;
}
