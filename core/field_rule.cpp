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
// half made: the box is left complete and valid, or empty. A complete time
// is marked just when one of its pieces is out of range.
bool TimeOutOfRange(const FieldReading& r) { return ColumnCount(r.text) == 6 && TimePiecesOutOfRange(r.text); }
bool TimeHoldsFocus(const FieldReading& r, bool out_of_range) {
  return !r.text.empty() && (ColumnCount(r.text) != 6 || out_of_range);
}

// The leave check "as its range test".
bool AsRangeTest(const FieldReading&, bool out_of_range) { return out_of_range; }

// A leave check with a test of its own.
template <FieldTest kTest>
bool OwnTest(const FieldReading& r, bool) {
  return kTest(r);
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
  {"txtDecDeg", 2, USER_TEXT("FieldRule", "Declination, degrees"),      USER_TEXT("FieldRule", "0 to 23"),          {},                                DecimalPoint::Refused,        AboveTenths<230>,        AsRangeTest},
  {"txtDecMin", 4, USER_TEXT("FieldRule", "Declination, minutes"),      USER_TEXT("FieldRule", "0 to 59.9"),        {},                                DecimalPoint::AtMostOne,      AboveTenths<599>,        AsRangeTest},
  {"txtLDeg",   2, USER_TEXT("FieldRule", "Latitude, degrees"),         USER_TEXT("FieldRule", "0 to 90"),          {},                                DecimalPoint::Refused,        LatitudeOutOfRange,      OwnTest<AboveTenths<900>>, "txtLMin"},
  {"txtLMin",   4, USER_TEXT("FieldRule", "Latitude, minutes"),         USER_TEXT("FieldRule", "0 to 59.9"),        {},                                DecimalPoint::AtMostOne,      AboveTenths<599>,        AsRangeTest},
  {"txtEqTMin", 0, USER_TEXT("FieldRule", "Equation of time, minutes"), USER_TEXT("FieldRule", "0 to 16"),          {},                                DecimalPoint::Refused,        AboveTenths<160>,        nullptr},
  {"txtEqTSec", 0, USER_TEXT("FieldRule", "Equation of time, seconds"), USER_TEXT("FieldRule", "0 to 59"),          {},                                DecimalPoint::Refused,        AboveTenths<590>,        nullptr},
  {"txtHsDeg",  3, USER_TEXT("FieldRule", "Sextant altitude, degrees"), USER_TEXT("FieldRule", "0 to 145"),         {},                                DecimalPoint::Refused,        AboveTenths<1450>,       AsRangeTest},
  {"txtHsMin",  4, USER_TEXT("FieldRule", "Sextant altitude, minutes"), USER_TEXT("FieldRule", "0 to 59.9"),        USER_TEXT("FieldRule", "0 to 59"), DecimalPoint::AtMostOneInDmM, FormatMinutesOutOfRange, AsRangeTest},
  {"txtHsSec",  2, USER_TEXT("FieldRule", "Sextant altitude, seconds"), USER_TEXT("FieldRule", "0 to 59"),          {},                                DecimalPoint::Refused,        AboveTenths<590>,        AsRangeTest},
  {"txtIEdeg",  1, USER_TEXT("FieldRule", "Index error, degrees"),      USER_TEXT("FieldRule", "0 to 9"),           {},                                DecimalPoint::Refused,        AboveTenths<90>,         AsRangeTest},
  {"txtIEmin",  4, USER_TEXT("FieldRule", "Index error, minutes"),      USER_TEXT("FieldRule", "0 to 59.9"),        USER_TEXT("FieldRule", "0 to 59"), DecimalPoint::AtMostOneInDmM, FormatMinutesOutOfRange, AsRangeTest},
  {"txtIESec",  2, USER_TEXT("FieldRule", "Index error, seconds"),      USER_TEXT("FieldRule", "0 to 59"),          {},                                DecimalPoint::Refused,        AboveTenths<590>,        AsRangeTest},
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

bool HoldsFocus(const FieldRule& rule, const FieldReading& reading) {
  return rule.holds_focus != nullptr && rule.holds_focus(reading, rule.out_of_range(reading));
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
