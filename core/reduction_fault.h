// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Why a reduction could not be worked. None means the record is complete and
// the worked sight can be printed.
enum class ReductionFault {
  None,
  UnknownIndexErrorKind,
  AltitudeTooLarge,
  DeclinationBeyondPole,
  LatitudeBeyondPole,
  AltitudeAboveReach,
  AltitudeAtZenith,  // Ho of 90° or more, which no latitude or declination gives
  AltitudeOnMeridian,
  AltitudeBelowReach,
  HalfHourAngleRoundsToZero,
  EquationOfTimeTooLarge,
  OptionPairNotOneOfTwo,
  CorrectionOutOfRange,
  ApparentAltitudeOutOfRange,
  StoppedByHook,  // a hook that sees the figures stopped the working
};

// The reason in words a navigator understands, one sentence, marked for
// translation under "ReductionFault".
std::string_view FaultReason(ReductionFault fault);
