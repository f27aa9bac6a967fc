// SPDX-License-Identifier: MIT
#include "core/reduction_fault.h"

#include "core/user_text.h"

std::string_view FaultReason(ReductionFault fault) {
  switch (fault) {
    case ReductionFault::None:
      return "";
    case ReductionFault::UnknownIndexErrorKind:
      return USER_TEXT(
          "ReductionFault",
          "The kind of index error is not one of \"on the arc\", \"off the arc (val.)\" and \"off the arc (rdg.)\".");
    case ReductionFault::AltitudeTooLarge:
      return USER_TEXT("ReductionFault", "The sextant altitude and index error give an altitude far beyond 90°.");
    case ReductionFault::DeclinationBeyondPole:
      return USER_TEXT("ReductionFault",
                       "The declination is 90° or more: the Sun's declination never reaches the pole.");
    case ReductionFault::LatitudeBeyondPole:
      return USER_TEXT("ReductionFault", "The latitude is beyond 90°.");
    case ReductionFault::AltitudeAboveReach:
      return USER_TEXT("ReductionFault",
                       "The observed altitude is higher than the Sun reaches at this latitude and declination.");
    case ReductionFault::AltitudeAtZenith:
      return USER_TEXT(
          "ReductionFault",
          "The observed altitude is 90° or more: an altitude is measured from the horizon up to the zenith at "
          "90°, and no latitude or declination gives more.");
    case ReductionFault::AltitudeOnMeridian:
      return USER_TEXT(
          "ReductionFault",
          "The observed altitude is the Sun's meridian altitude at this latitude and declination: the hour "
          "angle is nil, and a time sight cannot be worked on the meridian.");
    case ReductionFault::AltitudeBelowReach:
      return USER_TEXT("ReductionFault",
                       "The observed altitude is lower than the Sun ever sinks at this latitude and declination.");
    case ReductionFault::HalfHourAngleRoundsToZero:
      return USER_TEXT("ReductionFault",
                       "The half hour angle rounds to 0°00' in the tables: the sight was taken too near the meridian "
                       "to be worked with table values.");
    case ReductionFault::EquationOfTimeTooLarge:
      return USER_TEXT("ReductionFault", "The equation of time is too large.");
    case ReductionFault::OptionPairNotOneOfTwo:
      return USER_TEXT(
          "ReductionFault",
          "Exactly one of \"Morning\" and \"Afternoon\", and exactly one of \"App Sun ahead\" and \"App Sun "
          "behind\", must be chosen.");
    case ReductionFault::CorrectionOutOfRange:
      return USER_TEXT("ReductionFault",
                       "A setting of the full corrections is out of range: the height of eye must be 0 to 60 m, the "
                       "temperature -50 to +50 °C and the pressure 800 to 1100 hPa.");
    case ReductionFault::ApparentAltitudeOutOfRange:
      return USER_TEXT("ReductionFault",
                       "The apparent altitude hs + IC - dip is below 0° or above 90°: the full corrections are worked "
                       "only between the horizon and the zenith.");
    case ReductionFault::StoppedByHook:
      return USER_TEXT("ReductionFault", "The working stopped at a figure that could not be taken further.");
  }
  return "";
}
