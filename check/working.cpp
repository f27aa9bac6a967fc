// SPDX-License-Identifier: MIT
#include "check/working.h"

#include <cmath>
#include <limits>

#include "output/worked_sight.h"

namespace {

// Every field of the record that is not a whole number, written by the
// step `from` or a later one.
template <class Double, class Single>
void EachFraction(SightWork& w, ReductionStep from, Double&& each_double, Single&& each_single) {
  switch (from) {
    case ReductionStep::AltitudeCorrection:
      for (double* field : {&w.IeMinutes, &w.IndexCorr, &w.HsMinutes, &w.HoMinutes, &w.HoMin}) each_double(*field);
      [[fallthrough]];
    case ReductionStep::DecimalDegrees:
      for (double* field : {&w.DecAbs, &w.Dec, &w.Lat, &w.LatDeg, &w.LatMin}) each_double(*field);
      [[fallthrough]];
    case ReductionStep::HourAngleReduction:
      for (double* field : {&w.PolarDist, &w.PMin, &w.HalfSum, &w.SMin, &w.Remainder, &w.RMin, &w.LogSinR,
                            &w.LogCscP, &w.LogSecL, &w.LogCosS, &w.SumLogs, &w.HT, &w.HalfT, &w.TableLog})
        each_double(*field);
      [[fallthrough]];
    case ReductionStep::TimeAndLongitude:
      for (double* field : {&w.ApparentTime, &w.EqT, &w.EqtMin, &w.EqtSec, &w.Lmt, &w.Gmt, &w.LonTime, &w.Lon})
        each_double(*field);
      for (float* field : {&w.ApparentM, &w.ApparentS, &w.LmtS, &w.LonTM, &w.LonTS, &w.LonMin}) each_single(*field);
  }
}

void Unwrite(SightWork& w, ReductionStep from) {
  EachFraction(
      w, from, [](double& x) { x = std::numeric_limits<double>::quiet_NaN(); },
      [](float& x) { x = std::numeric_limits<float>::quiet_NaN(); });
}

SightWork MakeUnwrittenWork() {
  SightWork w;
  w.Pi = ComputePi();
  Unwrite(w, ReductionStep::AltitudeCorrection);
  return w;
}

// Where the printed form is cut when a figure is missing: the printed line
// (0 is the title) and the text the kept part ends at, or the whole line.
struct Cut {
  FormLine line;
  bool angle;  // the figure missing is the line's angle or first figure, else its second
  int printed_line;
  const char* ends_before;  // nullptr: the line goes
};
constexpr Cut kCuts[] = {
    {FormLine::Ho, true, 2, nullptr},
    {FormLine::Latitude, true, 3, nullptr},
    {FormLine::Latitude, false, 3, " ->"},
    {FormLine::PolarDistance, true, 4, nullptr},
    {FormLine::PolarDistance, false, 4, " ->"},
    {FormLine::HalfSum, true, 5, nullptr},
    {FormLine::HalfSum, false, 5, " ->"},
    {FormLine::Remainder, true, 6, nullptr},
    {FormLine::Remainder, false, 6, " ->"},
    {FormLine::SumOfLogs, true, 7, nullptr},
    {FormLine::HT, true, 8, nullptr},
    {FormLine::Time, true, 8, " ->"},
    {FormLine::TableValue, true, 8, "(from"},
    {FormLine::EqT, true, 9, nullptr},
    {FormLine::Lmt, true, 10, nullptr},
    {FormLine::LongitudeAsTime, true, 11, nullptr},
    {FormLine::Longitude, true, 12, nullptr},
};

bool Missing(const Working& working, const Cut& cut) {
  const LineFigures& f = Of(working.figures, cut.line);
  switch (cut.line) {
    case FormLine::Latitude:
    case FormLine::PolarDistance:
    case FormLine::HalfSum:
    case FormLine::Remainder: return cut.angle ? !f.angle : !f.log;
    case FormLine::TableValue: return working.shown.RoundToTable && !f.log;
    default: break;
  }
  return f.Empty();
}

}  // namespace

SightWork UnwrittenWork() {
  static const SightWork unwritten = MakeUnwrittenWork();
  return unwritten;
}

Working WorkSight(const SightInputs& in, FigureHook* hook) {
  Working working{.in = in, .shown = in, .w = UnwrittenWork(), .fault = ReductionFault::None, .figures = {}};
  working.fault = RunReduction(in, working.w, hook);
  working.figures = WorkedFigures(working.w, working.shown);
  return working;
}

std::vector<std::string> PrintedForm(const Working& working) {
  SightWork w = working.w;
  EachFraction(
      w, ReductionStep::AltitudeCorrection, [](double& x) { x = std::isfinite(x) ? x : 0; },
      [](float& x) { x = std::isfinite(x) ? x : 0; });
  PrintSurface surface;
  DisplayMarovel(w, working.shown, surface);
  std::vector<std::string> lines = surface.Lines();
  // The full corrections print their own line under Ho.
  std::size_t below_ho = 0;
  while (3 + below_ho < lines.size() && lines[3 + below_ho].rfind("Latitude = ", 0) != 0) ++below_ho;
  if (3 + below_ho == lines.size()) below_ho = 0;
  for (const Cut& cut : kCuts) {
    if (!Missing(working, cut)) continue;
    std::size_t line = static_cast<std::size_t>(cut.printed_line) + (cut.printed_line >= 3 ? below_ho : 0);
    if (line >= lines.size()) break;
    std::size_t keep = cut.ends_before ? lines[line].find(cut.ends_before) : 0;
    // The arrow to a log that could not be taken stays, as in pencil.
    if (keep != 0 && keep != std::string::npos && cut.line != FormLine::TableValue) keep += 3;
    if (keep != 0 && keep != std::string::npos) {
      lines[line].resize(keep);
      ++line;
    }
    lines.resize(line);
    break;
  }
  return lines;
}

ReductionFault Rework(const SightInputs& in, SightWork& w, ReductionStep from, FigureHook* hook) {
  Unwrite(w, from);
  ReductionFault fault = ReductionFault::None;
  switch (from) {
    case ReductionStep::AltitudeCorrection:
      fault = AltitudeCorrection(in, w, hook);
      if (fault != ReductionFault::None) return fault;
      [[fallthrough]];
    case ReductionStep::DecimalDegrees:
      fault = DecimalDegrees(in, w);
      if (fault != ReductionFault::None) return fault;
      [[fallthrough]];
    case ReductionStep::HourAngleReduction:
      fault = HourAngleReduction(in, w, hook);
      if (fault != ReductionFault::None) return fault;
      [[fallthrough]];
    case ReductionStep::TimeAndLongitude:
      fault = TimeAndLongitude(in, w, hook);
  }
  return fault;
}

SightInputs FromTheElevatedPole(const SightInputs& in) {
  SightInputs turned = in;
  turned.LatSouth = !in.LatSouth;
  turned.DecSouth = !in.DecSouth;
  return turned;
}
