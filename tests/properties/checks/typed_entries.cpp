// SPDX-License-Identifier: MIT
#include "tests/properties/checks/typed_entries.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/field_rule.h"
#include "core/text_value.h"

namespace {

struct BoxText {
  std::string_view field;
  std::string SightInputs::*text;
  bool seconds;  // shown only in DMS
};

const BoxText kBoxes[] = {
    {"txtTime", &SightInputs::TimeText, false},     {"txtDecDeg", &SightInputs::DecDegText, false},
    {"txtDecMin", &SightInputs::DecMinText, false}, {"txtLDeg", &SightInputs::LatDegText, false},
    {"txtLMin", &SightInputs::LatMinText, false},   {"txtEqTMin", &SightInputs::EqtMinText, false},
    {"txtEqTSec", &SightInputs::EqtSecText, false}, {"txtHsDeg", &SightInputs::HsDegText, false},
    {"txtHsMin", &SightInputs::HsMinText, false},   {"txtHsSec", &SightInputs::HsSecText, true},
    {"txtIEdeg", &SightInputs::IeDegText, false},   {"txtIEmin", &SightInputs::IeMinText, false},
    {"txtIESec", &SightInputs::IeSecText, true},
};

const BoxText& BoxOf(const FieldRule& rule) {
  for (const BoxText& box : kBoxes)
    if (box.field == rule.field) return box;
  std::fprintf(stderr, "no entry for the box %.*s\n", static_cast<int>(rule.field.size()), rule.field.data());
  std::abort();
}

// Typed characters are bytes here; a byte of a longer character is refused
// like the character itself, since the filter takes only ASCII.
std::string Type(const FieldRule& rule, std::string_view keys, bool dms) {
  std::string text;
  for (char key : keys) {
    const auto code = static_cast<char16_t>(static_cast<unsigned char>(key));
    if (!LetsThrough(rule, code, text, dms)) continue;
    if (code == 8) {
      if (!text.empty()) text.pop_back();
      continue;
    }
    if (rule.max_length > 0 && ColumnCount(text) >= rule.max_length) continue;
    text.push_back(key);
  }
  return text;
}

}  // namespace

bool TypeEntries(const SightInputs& raw, SightInputs& typed) {
  typed = raw;
  typed.Afternoon = !raw.Morning;
  typed.SunBehind = !raw.SunAhead;
  const bool dms = raw.DmsFormat;
  for (const FieldRule& rule : FieldRules()) {
    const BoxText& box = BoxOf(rule);
    typed.*box.text = box.seconds && !dms ? std::string() : Type(rule, raw.*box.text, dms);
  }
  for (const FieldRule& rule : FieldRules()) {
    const BoxText& box = BoxOf(rule);
    if (rule.holds_focus == nullptr || (box.seconds && !dms)) continue;
    FieldReading reading{.text = typed.*box.text, .dms = dms};
    if (!rule.drives.empty()) reading.driven_box_value = TextValue(typed.*BoxOf(*FindFieldRule(rule.drives)).text);
    if (HoldsFocus(rule, reading)) return false;
  }
  return raw.IeMode == kIeOnTheArc || raw.IeMode == kIeOffTheArcValue || raw.IeMode == kIeOffTheArcReading;
}
