// SPDX-License-Identifier: MIT
// A program of its own that works one sight through the two libraries.
#include <cstdio>

#include "core/reduction.h"
#include "output/worked_sight.h"

int main() {
  SightInputs in;
  in.TimeText = "123000";
  in.DecDegText = "10";
  in.LatDegText = "40";
  in.HsDegText = "30";
  in.EqtMinText = "5";
  SightWork work;
  work.Pi = ComputePi();
  ReductionFault fault = RunReduction(in, work);
  if (fault != ReductionFault::None) {
    std::printf("%.*s\n", static_cast<int>(FaultReason(fault).size()), FaultReason(fault).data());
    return 1;
  }
  PrintSurface surface;
  DisplayMarovel(work, in, surface);
  for (const std::string& line : surface.Lines()) std::printf("%s\n", line.c_str());
  return surface.Lines().size() == 13 && surface.Lines().back() == "Longitude = 067°29.7'W" ? 0 : 1;
}
