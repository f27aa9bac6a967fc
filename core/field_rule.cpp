// SPDX-License-Identifier: MIT
#include "core/field_rule.h"

#include <array>

#include "core/text_value.h"
#include "core/user_text.h"

namespace {

double Value(const FieldReading& r) { return TextValue(r.text); }

// A time is cut as hh mm ss; a piece beyond the end of a short text is empty.
bool TimePiecesOutOfRange(std::string_view text) {
  TimePieces t = CutTime(text);
  return TextValue(t.hours) > 23.0 || TextValue(t.minutes) > 59.0 || TextValue(t.seconds) > 59.0;
}

// A short time is not marked while it is being typed, but it cannot be left
// half made: the box is left complete and valid, or empty.
bool TimeOutOfRange(const FieldReading& r) { return ColumnCount(r.text) == 6 && TimePiecesOutOfRange(r.text); }
bool TimeHoldsFocus(const FieldReading& r) {
  bool cancel = ColumnCount(r.text) != 6 || TimePiecesOutOfRange(r.text);
  if (r.text.empty()) cancel = false;
  return cancel;
}

// The pole is the one latitude without minutes.
bool LatitudeOutOfRange(const FieldReading& r) {
  double v = Value(r);
  return v > 90.0 || (v == 90.0 && r.driven_box_value != 0.0);
}

// Minutes of hs and IE are tenths in "DM.m" and whole in "DMS".
bool FormatMinutesOutOfRange(const FieldReading& r) {
  return (!r.dms && Value(r) > 59.9) || (r.dms && Value(r) > 59.0);
}

// A value equal to its limit is in range. The limit is written in tenths,
// since clang 14 takes no double as a template parameter; 599 / 10.0 is the
// double nearest 59.9, the same as the literal.
template <int kTenths>
bool AboveTenths(const FieldReading& r) {
  return Value(r) > kTenths / 10.0;
}

// clang-format off
const FieldRule kRules[] = {
  {"txtTime",   6, USER_TEXT("FieldRule", "GMT"),                       USER_TEXT("FieldRule", "000000 to 235959"), {},                                DecimalPoint::Refused,        TimeOutOfRange,          TimeHoldsFocus},
  {"txtDecDeg", 2, USER_TEXT("FieldRule", "Declination, degrees"),      USER_TEXT("FieldRule", "0 to 23"),          {},                                DecimalPoint::Refused,        AboveTenths<230>,        AboveTenths<230>},
  {"txtDecMin", 4, USER_TEXT("FieldRule", "Declination, minutes"),      USER_TEXT("FieldRule", "0 to 59.9"),        {},                                DecimalPoint::AtMostOne,      AboveTenths<599>,        AboveTenths<599>},
  {"txtLDeg",   2, USER_TEXT("FieldRule", "Latitude, degrees"),         USER_TEXT("FieldRule", "0 to 90"),          {},                                DecimalPoint::Refused,        LatitudeOutOfRange,      AboveTenths<900>,        "txtLMin"},
  {"txtLMin",   4, USER_TEXT("FieldRule", "Latitude, minutes"),         USER_TEXT("FieldRule", "0 to 59.9"),        {},                                DecimalPoint::AtMostOne,      AboveTenths<599>,        AboveTenths<599>},
  {"txtEqTMin", 0, USER_TEXT("FieldRule", "Equation of time, minutes"), USER_TEXT("FieldRule", "0 to 16"),          {},                                DecimalPoint::Refused,        AboveTenths<160>,        nullptr},
  {"txtEqTSec", 0, USER_TEXT("FieldRule", "Equation of time, seconds"), USER_TEXT("FieldRule", "0 to 59"),          {},                                DecimalPoint::Refused,        AboveTenths<590>,        nullptr},
  {"txtHsDeg",  3, USER_TEXT("FieldRule", "Sextant altitude, degrees"), USER_TEXT("FieldRule", "0 to 145"),         {},                                DecimalPoint::Refused,        AboveTenths<1450>,       AboveTenths<1450>},
  {"txtHsMin",  4, USER_TEXT("FieldRule", "Sextant altitude, minutes"), USER_TEXT("FieldRule", "0 to 59.9"),        USER_TEXT("FieldRule", "0 to 59"), DecimalPoint::AtMostOneInDmM, FormatMinutesOutOfRange, FormatMinutesOutOfRange},
  {"txtHsSec",  2, USER_TEXT("FieldRule", "Sextant altitude, seconds"), USER_TEXT("FieldRule", "0 to 59"),          {},                                DecimalPoint::Refused,        AboveTenths<590>,        AboveTenths<590>},
  {"txtIEdeg",  1, USER_TEXT("FieldRule", "Index error, degrees"),      USER_TEXT("FieldRule", "0 to 9"),           {},                                DecimalPoint::Refused,        AboveTenths<90>,         AboveTenths<90>},
  {"txtIEmin",  4, USER_TEXT("FieldRule", "Index error, minutes"),      USER_TEXT("FieldRule", "0 to 59.9"),        USER_TEXT("FieldRule", "0 to 59"), DecimalPoint::AtMostOneInDmM, FormatMinutesOutOfRange, FormatMinutesOutOfRange},
  {"txtIESec",  2, USER_TEXT("FieldRule", "Index error, seconds"),      USER_TEXT("FieldRule", "0 to 59"),          {},                                DecimalPoint::Refused,        AboveTenths<590>,        AboveTenths<590>},
};
// clang-format on

}  // namespace

std::span<const FieldRule> FieldRules() { return kRules; }

std::string_view RangeOf(const FieldRule& rule, bool dms) {
  return dms && !rule.range_dms.empty() ? rule.range_dms : rule.range;
}

std::string RangeText(const FieldRule& rule, bool dms, Wording words) {
  return Filled(words("FieldRule", USER_TEXT("FieldRule", "%1: %2")),
                {words("FieldRule", rule.quantity), words("FieldRule", RangeOf(rule, dms))});
}

const FieldRule* FindFieldRule(std::string_view field) {
  for (const FieldRule& rule : kRules) {
    if (rule.field == field) return &rule;
  }
  return nullptr;
}

FilteredPiece FilterPiece(const FieldRule& rule, std::u16string_view piece, std::string_view stays, bool dms) {
  FilteredPiece out;
  std::string text(stays);
  for (char16_t c : piece) {
    // Only digits and the point get through, so what is kept is ASCII.
    if (c != 8 && LetsThrough(rule, c, text, dms)) {
      text += static_cast<char>(c);
      out.kept += static_cast<char>(c);
    } else {
      out.refused = true;
    }
  }
  return out;
}
