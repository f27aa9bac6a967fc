// SPDX-License-Identifier: MIT
// Each slip said in one sentence: the line, the rule of the teaching texts
// that was broken, the right figure and the student's.
#include <cmath>

#include "check/slip.h"
#include "output/number_format.h"

namespace {

const LineFigures& Line(const Working& working, FormLine line) { return Of(working.figures, line); }

std::string Figures(const Working& working, FormLine line) {
  return FiguresText(line, Line(working, line), working.in.RoundToTable);
}

std::string Angle(const Working& working, FormLine line) {
  const LineFigures& f = Line(working, line);
  return f.angle ? AngleText(*f.angle, working.in.RoundToTable) : std::string("?");
}

std::string LogOf(const Working& working, FormLine line) {
  const LineFigures& f = Line(working, line);
  return f.log ? LogText(*f.log) : std::string("?");
}

std::string HtOf(const Working& working) {
  const LineFigures& f = Line(working, FormLine::HT);
  return f.log ? PlainText(*f.log) : std::string("?");
}

// Not X, or, where the slip left the sight unworkable, what could not be done.
std::string Not(const std::string& slipped, const std::string& unworkable) {
  return slipped == "?" ? unworkable : "not " + slipped;
}

std::string Minutes(double minutes) {
  return (minutes < 0 ? "\u2212" : "+") + FormatPattern(std::abs(minutes), "0.0") + "'";
}

std::string PolarDistance(const SightInputs& entries, bool elevated_pole, const Working& right,
                          const Working& slipped) {
  const char dec = entries.DecSouth ? 'S' : 'N';
  const char lat = entries.LatSouth ? 'S' : 'N';
  std::string rule;
  bool plus = false;
  if (entries.LatSouth && !elevated_pole) {
    plus = entries.DecSouth;
    rule = std::string("the form takes p from the north pole, and the declination is ") + dec;
  } else {
    plus = dec != lat;
    rule = std::string("the declination (") + dec + ") and the latitude (" + lat + ") have " +
           (plus ? "contrary names" : "the same name");
  }
  return "Polar distance: " + rule + ", so p = 90° " + (plus ? "+" : "\u2212") + " d = " +
         Angle(right, FormLine::PolarDistance) + ", not " + Angle(slipped, FormLine::PolarDistance) + ".";
}

std::string_view IndexRule(const std::string& kind) {
  if (kind == kIeOnTheArc) return "an index error on the arc is subtracted from hs";
  if (kind == kIeOffTheArcValue) return "an index error off the arc is added to hs";
  return "a reading off the arc gives the index error as its complement, which is added to hs";
}

struct LogName {
  FormLine line;
  const char* name;   // as the teaching texts write it
  const char* angle;  // the angle it is taken at
};
constexpr LogName kLogs[] = {
    {FormLine::Latitude, "log sec L", "L"},
    {FormLine::PolarDistance, "log cosec p", "p"},
    {FormLine::HalfSum, "log cos s", "s"},
    {FormLine::Remainder, "log sin (s \u2212 Ho)", "s \u2212 Ho"},
};

std::string TableMinute(const Working& right, const Working& slipped, int form) {
  const LogName& log = kLogs[form / 2];
  const LineFigures& line = Line(right, log.line);
  std::string off = line.angle ? AngleText(*line.angle + (form % 2 == 0 ? 1 : -1), right.in.RoundToTable) : "?";
  return std::string(LineLabel(log.line)) + ": " + log.name + " is taken at the angle written, " +
         Angle(right, log.line) + ", so it is " + LogOf(right, log.line) + ", " +
         Not(LogOf(slipped, log.line), "not the log of another angle") + ", the log of " + off + ".";
}

std::string Copy(const Working& right, const Planting& p) {
  switch (p.place) {
    case CopyPlace::PolarDistanceIntoHalfSum: break;
    case CopyPlace::LastLogIntoSum:
      return "Sum of logs: the last log is carried from the line above as " + LogOf(right, FormLine::Remainder) +
             ", not " + p.copied_text + ".";
    case CopyPlace::SumIntoHT:
      return "hT: the sum of logs is carried from the line above as " + LogOf(right, FormLine::SumOfLogs) +
             ", not " + p.copied_text + ".";
    case CopyPlace::EqtIntoLmt: {
      std::string sign = right.shown.SunAhead ? "-" : "+";
      return "LMT: the EqT is carried from the line above as " + Figures(right, FormLine::EqT) + ", not " + sign +
             p.copied_text + ".";
    }
    case CopyPlace::LmtIntoLongitudeInTime: {
      const LineFigures& lmt = Line(right, FormLine::Lmt);
      return "Longitude as time: LMT is carried from the line above as " +
             (lmt.time24 ? TimeText(*lmt.time24) : std::string("?")) + ", not " + p.copied_text + ".";
    }
    case CopyPlace::LongitudeInTimeIntoLongitude: {
      const LineFigures& lon_time = Line(right, FormLine::LongitudeAsTime);
      return "Longitude: the longitude in time is carried from the line above as " +
             (lon_time.hours ? PlainText(*lon_time.hours) : std::string("?")) + " hours, not " + p.copied_text + ".";
    }
  }
  return "Half sum: p is carried from the line above as " + Angle(right, FormLine::PolarDistance) + ", not " +
         p.copied_text + ".";
}

}  // namespace

std::string SlipSentence(const SightInputs& entries, bool elevated_pole, const Working& right, const Working& slipped,
                         const Planting& p) {
  switch (p.code) {
    case SlipCode::PdName: return PolarDistance(entries, elevated_pole, right, slipped);
    case SlipCode::Tens:
      if (p.form == 0)
        return "hT: the tens of half the sum of logs are dropped, so hT = " + HtOf(right) + ", not " +
               HtOf(slipped) + ".";
      return "hT: the sum of logs is halved first and its tens dropped after, so hT = " + HtOf(right) + ", not " +
             HtOf(slipped) + ".";
    case SlipCode::HalfSum:
      return "Half sum: the sum of Ho, L and p is halved, so s = \u00bd(Ho + L + p) = " +
             Angle(right, FormLine::HalfSum) + ", not " + Angle(slipped, FormLine::HalfSum) + ".";
    case SlipCode::RemainderHs:
      return "Remainder: it is the half sum less the observed altitude, s \u2212 Ho, not less the sextant altitude, "
             "so it is " + Angle(right, FormLine::Remainder) + ", not " + Angle(slipped, FormLine::Remainder) + ".";
    case SlipCode::No12:
      return std::string("Ho: the +12' for the lower limb's semi-diameter, dip and refraction is added") +
             (p.form == 0 ? "" : ", not subtracted") + ", so Ho = hs + IC + 12' = " + Angle(right, FormLine::Ho) +
             ", not " + Angle(slipped, FormLine::Ho) + ".";
    case SlipCode::IeSign:
      return "Ho: " + std::string(IndexRule(entries.IeMode)) + ", so IC = " + Minutes(right.w.IndexCorr) +
             " and Ho = " + Angle(right, FormLine::Ho) + ", not " + Angle(slipped, FormLine::Ho) + ".";
    case SlipCode::SecCosec:
      if (p.form == 0)
        return "Latitude: the latitude is entered by its secant, so log sec L = " + LogOf(right, FormLine::Latitude) +
               ", " + Not("log cosec L = " + LogOf(slipped, FormLine::Latitude), "not log cosec L, which the tables do not give at 0°") +
               ".";
      return "Polar distance: the polar distance is entered by its cosecant, so log cosec p = " +
             LogOf(right, FormLine::PolarDistance) + ", " +
             (Line(slipped, FormLine::PolarDistance).log
                  ? "not log sec p = " + LogOf(slipped, FormLine::PolarDistance)
                  : std::string("not log sec p, which has no log for p of 90° or more")) +
             ".";
    case SlipCode::TableMinute: return TableMinute(right, slipped, p.form);
    case SlipCode::AmPm:
      if (entries.Morning)
        return "Time: in the morning the apparent time is 12 h \u2212 t, so it is " + Figures(right, FormLine::Time) +
               ", not " + Figures(slipped, FormLine::Time) + ".";
      return "Time: in the afternoon the apparent time is t itself, so it is " + Figures(right, FormLine::Time) +
             ", not " + Figures(slipped, FormLine::Time) + ".";
    case SlipCode::EqtSign:
      if (p.form == 0)
        return std::string("EqT: with the apparent Sun ") + (entries.SunAhead ? "ahead" : "behind") +
               " of the mean the equation of time is " + (entries.SunAhead ? "subtracted" : "added") + ", so EqT = " +
               Figures(right, FormLine::EqT) + ", not " + Figures(slipped, FormLine::EqT) + ".";
      return "LMT: LMT = apparent time + EqT, and EqT is " + Figures(right, FormLine::EqT) + ", so LMT = " +
             Figures(right, FormLine::Lmt) + ", not " + Figures(slipped, FormLine::Lmt) + ".";
    case SlipCode::LonSign:
      if (p.form == 0)
        return std::string("Longitude: GMT ") + (right.w.Lon >= 0 ? "later than LMT makes the longitude west"
                                                                  : "earlier than LMT makes the longitude east") +
               ", so it is " + Figures(right, FormLine::Longitude) + ", not " + Figures(slipped, FormLine::Longitude) +
               ".";
      return "Longitude as time: it is GMT \u2212 LMT, not LMT \u2212 GMT, so " +
             Figures(right, FormLine::LongitudeAsTime) + ", not " + Figures(slipped, FormLine::LongitudeAsTime) + ".";
    case SlipCode::Copy: return Copy(right, p);
  }
  return {};
}
