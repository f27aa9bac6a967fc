// SPDX-License-Identifier: MIT
#pragma once

#include "core/sight_work.h"

// The figures of a reduction at which a pencil working can go astray. The
// reduction shows each to a hook as soon as it is worked out and before
// anything later reads it, so that a hook may write it down differently and
// the working goes on from what was written, as it does on paper.
enum class WrittenFigure {
  ObservedAltitude,  // HoMinutes, before it is split for the form
  PolarDistance,     // PolarDist rebuilt from the form's minutes, before the half sum
  HalfSum,           // HalfSum, before its split
  Remainder,         // Remainder, before its split
  FourLogs,          // LogSinR, LogCscP, LogSecL and LogCosS
  SumOfLogs,         // SumLogs
  HT,                // HT, before the half hour angle is read from it
  ApparentTime,      // ApparentTime, before its split
  EquationOfTime,    // EqT, before it is applied
  LongitudeInTime,   // LonTime = GMT - LMT, before its split
  LongitudeInArc,    // Lon = LonTime * 15, before it is brought within 180°
};

class FigureHook {
 public:
  // May change the record's fields; false stops the working there, as a
  // figure the tables cannot give would.
  virtual bool Written(WrittenFigure figure, SightWork& w) = 0;

 protected:
  ~FigureHook() = default;
};

// Shows a figure to the hook, if there is one.
inline bool GoesOn(FigureHook* hook, WrittenFigure figure, SightWork& w) {
  return hook == nullptr || hook->Written(figure, w);
}
