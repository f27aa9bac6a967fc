// SPDX-License-Identifier: MIT
#include "core/reduction.h"
#include "core/text_value.h"

ReductionFault DecimalDegrees(const SightInputs& in, SightWork& w) {
  // The declination is used as entered, to the last decimal of its minutes.
  w.DecAbs = TextValue(in.DecDegText) + TextValue(in.DecMinText) / 60;
  w.Dec = in.DecSouth ? -w.DecAbs : w.DecAbs;

  // A navigator entering the tables takes the latitude to whole minutes.
  double minutes = TextValue(in.LatMinText);
  if (in.RoundToTable) minutes = RoundHalfUp(minutes, 1);
  double degrees = TextValue(in.LatDegText);
  double latitude = degrees + minutes / 60;
  // The worked form shows the typed latitude; whole minutes that reach 60
  // carry into its degrees.
  bool carry = in.RoundToTable && minutes == 60.0;
  w.LatDeg = carry ? degrees + 1 : degrees;
  w.LatMin = carry ? 0.0 : minutes;
  // Rounded on the magnitude, so N and S of the same size share their digits.
  latitude = RoundHalfUp(latitude, 100000);
  w.Lat = in.LatSouth ? -latitude : latitude;
  return ReductionFault::None;
}
