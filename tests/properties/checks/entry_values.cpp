// SPDX-License-Identifier: MIT
#include "tests/properties/checks/entry_values.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

double TypedValue(std::string_view text) {
  if (text.find_first_of("0123456789") == std::string_view::npos) return 0;
  // The "C" locale, which nothing in these programs changes: "." is the point.
  return std::strtod(std::string(text).c_str(), nullptr);
}

namespace {

// Characters `start` and `start + 1` of an ASCII time, or what there is of them.
double TimePiece(const std::string& time, std::size_t start) {
  return start < time.size() ? TypedValue(time.substr(start, 2)) : 0;
}

}  // namespace

// The order of the additions is the reduction's own, so that a figure that
// depends on the last bit (a log near the meridian) comes out the same.
EntryValues ReadEntries(const SightInputs& in) {
  EntryValues e;
  const double hs_seconds = in.DmsFormat ? TypedValue(in.HsSecText) : 0;
  const double ie_seconds = in.DmsFormat ? TypedValue(in.IeSecText) : 0;
  double ie_minutes = TypedValue(in.IeMinText) + ie_seconds / 60;
  const double ie_degrees = TypedValue(in.IeDegText);
  double correction = 0;
  e.known_ie_kind = true;
  if (in.IeMode == kIeOnTheArc) {
    correction = -(ie_degrees * 60 + ie_minutes);  // read on the arc: too high by the error
  } else if (in.IeMode == kIeOffTheArcValue) {
    correction = ie_degrees * 60 + ie_minutes;
  } else if (in.IeMode == kIeOffTheArcReading) {
    // Read on the graduation right of the index mark: the minutes are the
    // complement, and a reading of whole degrees is a whole degree less.
    ie_minutes = 60 - ie_minutes;
    if (ie_minutes == 60) ie_minutes = 0;
    correction = (ie_degrees - 1) * 60 + ie_minutes;
  } else {
    e.known_ie_kind = false;
  }
  const double hs = TypedValue(in.HsDegText) * 60 + TypedValue(in.HsMinText) + hs_seconds / 60;
  e.ho_minutes = correction + hs + 12;

  const double dec = TypedValue(in.DecDegText) + TypedValue(in.DecMinText) / 60;
  e.dec = in.DecSouth ? -dec : dec;

  double lat_minutes = TypedValue(in.LatMinText);
  e.lat_typed_minutes = TypedValue(in.LatDegText) * 60 + lat_minutes;
  if (in.RoundToTable) lat_minutes = std::floor(lat_minutes + 0.5);
  double lat = TypedValue(in.LatDegText) + lat_minutes / 60;
  lat = std::floor(lat * 100000 + 0.5) / 100000;
  e.lat = in.LatSouth ? -lat : lat;

  e.gmt_seconds = TimePiece(in.TimeText, 0) * 3600 + TimePiece(in.TimeText, 2) * 60 + TimePiece(in.TimeText, 4);
  e.eqt_minutes = TypedValue(in.EqtMinText);
  e.eqt_seconds = TypedValue(in.EqtSecText);
  const double eqt = e.eqt_minutes * 60 + e.eqt_seconds;
  e.eqt_signed_seconds = in.SunAhead ? -eqt : eqt;
  return e;
}

std::string Describe(const SightInputs& in) {
  std::ostringstream os;
  os << "time \"" << in.TimeText << "\" dec \"" << in.DecDegText << "\" \"" << in.DecMinText << "\" "
     << (in.DecSouth ? 'S' : 'N') << " lat \"" << in.LatDegText << "\" \"" << in.LatMinText << "\" "
     << (in.LatSouth ? 'S' : 'N') << " hs \"" << in.HsDegText << "\" \"" << in.HsMinText << "\" \"" << in.HsSecText
     << "\" ie \"" << in.IeDegText << "\" \"" << in.IeMinText << "\" \"" << in.IeSecText << "\" " << in.IeMode
     << " eqt \"" << in.EqtMinText << "\" \"" << in.EqtSecText << "\" " << (in.SunAhead ? "ahead" : "behind") << ' '
     << (in.Morning ? "AM" : "PM") << ' ' << (in.DmsFormat ? "DMS" : "DM.m") << (in.RoundToTable ? " table" : "");
  return os.str();
}
