#pragma once

#include "core/reduction.h"

// The reference sight: GMT 12:30:00, declination 10° 00.0' N, latitude
// 40° 00.0' N, hs 30° 00.0' with no index error (Ho 30° 12.0'), equation of
// time 5 min 0 s with the apparent Sun ahead, a morning sight.
inline SightInputs ReferenceSight() {
  SightInputs in;
  in.TimeText = "123000";
  in.DecDegText = "10";
  in.DecMinText = "00.0";
  in.LatDegText = "40";
  in.LatMinText = "00.0";
  in.HsDegText = "30";
  in.HsMinText = "00.0";
  in.EqtMinText = "5";
  in.EqtSecText = "0";
  return in;
}

inline SightWork FreshWork() {
  SightWork w;
  w.Pi = ComputePi();
  return w;
}
