#include "core/reduction.h"
#include "core/text_value.h"

ReductionFault DecimalDegrees(const SightInputs& in, SightWork& w) {
  // The declination is used as entered, to the last decimal of its minutes.
  w.DecAbs = TextValue(in.DecDegText) + TextValue(in.DecMinText) / 60;
  w.Dec = in.DecSouth ? -w.DecAbs : w.DecAbs;

  // A navigator entering the tables takes the latitude to whole minutes.
  double minutes = TextValue(in.LatMinText);
  if (in.RoundToTable) minutes = RoundHalfUp(minutes, 1);
  double latitude = TextValue(in.LatDegText) + minutes / 60;
  // Rounded on the magnitude, so N and S of the same size share their digits.
  latitude = RoundHalfUp(latitude, 100000);
  w.Lat = in.LatSouth ? -latitude : latitude;
  return ReductionFault::None;
}
