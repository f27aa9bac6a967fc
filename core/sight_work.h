// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "core/altitude_corrections.h"

// Every value of one reduction. The widths are those the worked sight prints:
// int16 fields are std::int16_t, single fields float, the rest double. Angles
// are decimal degrees and times decimal hours unless the comment says minutes.
struct SightWork {
  double Pi = 0;  // 4 * arctan(1), set once when the window is created

  // Observed altitude
  double IeMinutes = 0;  // minutes of the index error (complement for "rdg.")
  double IndexCorr = 0;  // index correction IC, minutes of arc, signed
  double HsMinutes = 0;  // sextant altitude, minutes of arc
  double HoMinutes = 0;  // observed altitude, minutes of arc, never rounded
  std::int16_t HoDeg = 0;
  double HoMin = 0;  // display minutes of Ho, never negative
  AltitudeCorrections Corrections;  // what took hs + IC to Ho

  // Declination and latitude
  double DecAbs = 0;
  double Dec = 0;  // negative when south
  double Lat = 0;  // five decimals, negative when south
  // The latitude as the worked form shows it, from the typed entries: the
  // degrees, and the minutes as typed, or whole with 60 carried into the
  // degrees when table values are used.
  double LatDeg = 0;
  double LatMin = 0;

  // Log-trig hour-angle reduction
  double PolarDist = 0;  // rebuilt from its display minutes
  std::int16_t PDeg = 0;
  double PMin = 0;
  double HalfSum = 0;
  std::int16_t SDeg = 0;
  double SMin = 0;
  double Remainder = 0;
  std::int16_t RDeg = 0;
  double RMin = 0;
  double LogSinR = 0;
  double LogCscP = 0;
  double LogSecL = 0;
  double LogCosS = 0;
  double SumLogs = 0;
  double HT = 0;
  double HalfT = 0;     // half the hour angle, degrees
  double TableLog = 0;  // written only with "Round to table values"

  // Local time and longitude
  double ApparentTime = 0;  // 12-hour clock
  std::int16_t ApparentH = 0;
  float ApparentM = 0;
  float ApparentS = 0;
  double EqT = 0;  // hours, signed
  double EqtMin = 0;  // the equation of time's entries as typed, minutes
  double EqtSec = 0;  // and seconds, unsigned
  double Lmt = 0;  // 24-hour clock once finished
  std::int16_t LmtH = 0;  // 12-hour clock (24-hour after an afternoon printout)
  std::int16_t LmtM = 0;
  float LmtS = 0;
  double Gmt = 0;
  double LonTime = 0;  // hours, positive west, five decimals
  std::int16_t LonTH = 0;  // signed
  float LonTM = 0;
  float LonTS = 0;
  double Lon = 0;  // degrees, positive west
  std::int16_t LonDeg = 0;
  float LonMin = 0;  // tenths

  bool operator==(const SightWork&) const = default;
};
