// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/reduction.h"

// The reference sight: GMT 12:30:00, declination 10° 00.0' N, latitude
// 40° 00.0' N, hs 30° 00.0' with no index error (Ho 30° 12.0'), equation of
// time 5 min 0 s with the apparent Sun ahead, a morning sight.
inline SightInputs ReferenceSight() {
  using namespace std::string_literals;
  SightInputs in;
  in.TimeText = "123000"s;
  in.DecDegText = "10"s;
  in.DecMinText = "00.0"s;
  in.LatDegText = "40"s;
  in.LatMinText = "00.0"s;
  in.HsDegText = "30"s;
  in.HsMinText = "00.0"s;
  in.EqtMinText = "5"s;
  in.EqtSecText = "0"s;
  return in;
}

inline SightWork FreshWork() {
  SightWork w;
  w.Pi = ComputePi();
  return w;
}
