// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "core/sight_inputs.h"

// The entries read again without the reduction's code: the figures a
// navigator would take from the boxes by eye. Meant for texts that the field
// rules let in (digits and at most one point), where a plain decimal reading
// is the whole story.
struct EntryValues {
  double ho_minutes = 0;      // observed altitude hs + IC + 12', minutes of arc, signed
  double dec = 0;             // declination, degrees, south negative
  double lat = 0;             // latitude as the tables take it, degrees, south negative
  double lat_typed_minutes = 0;  // the latitude as typed, degrees × 60 + minutes
  double gmt_seconds = 0;     // Greenwich time, seconds after midnight
  double eqt_minutes = 0;     // the equation of time as typed
  double eqt_seconds = 0;
  double eqt_signed_seconds = 0;  // added to apparent time: negative with the Sun ahead
  bool known_ie_kind = false;     // the index error is one of the picker's three kinds
};

// A typed text as a number: "" and "." read 0, "5." 5, ".5" 0.5.
double TypedValue(std::string_view text);

EntryValues ReadEntries(const SightInputs& in);

// The entries in one line, for a failure message.
std::string Describe(const SightInputs& in);
