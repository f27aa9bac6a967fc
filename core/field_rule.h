// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/user_text.h"

// What a box's rules read: its own text, the angle format, and for the
// latitude degrees the value of the minutes box beside them.
struct FieldReading {
  std::string_view text;
  bool dms = false;               // "DMS" is the selected angle format
  double driven_box_value = 0;  // value of the box the rule drives, if any
};

using FieldTest = bool (*)(const FieldReading&);
// The leave check is also given the range test's verdict on the same
// reading: most boxes hold the focus just when they are marked, and the time
// box when it is marked or not yet complete, so its pieces are read once.
using LeaveTest = bool (*)(const FieldReading&, bool out_of_range);

// Whether a typed "." is let through.
enum class DecimalPoint {
  Refused,
  AtMostOne,       // unless the text already holds one
  AtMostOneInDmM,  // as AtMostOne with "DM.m" selected; refused with "DMS"
};

// The rules that guard one entry box. Every box lets the digits and
// backspace through, tests its range after every change and selects its whole
// text when the focus arrives.
struct FieldRule {
  std::string_view field;     // object name of the box
  int max_length;             // characters the box holds; 0: no limit
  std::string_view quantity;  // what the box holds, in the navigator's words
  // The range the box takes, as a navigator reads it; `range_dms` where the
  // "DMS" format has another (empty: the same).
  std::string_view range;
  std::string_view range_dms;
  DecimalPoint point;
  FieldTest out_of_range;  // marks the box red and tells the navigator
  LeaveTest holds_focus;   // keeps the focus in the box; nullptr: never
  // The latitude rule: a value of exactly 90 shuts this box (the minutes of
  // a latitude at the pole) and greys it. Empty for every other box.
  std::string_view drives = {};
};

std::span<const FieldRule> FieldRules();
// "Declination, degrees: 0 to 23": what the box holds and the range it takes
// in the given format, in the words `words` gives. The quantity and the
// ranges are marked for translation under "FieldRule".
std::string RangeText(const FieldRule& rule, bool dms, Wording words = AsWritten);
const FieldRule* FindFieldRule(std::string_view field);
// Whether the leave check of `rule` keeps the focus in a box that reads
// `reading`; false for a box without one.
bool HoldsFocus(const FieldRule& rule, const FieldReading& reading);
// The range alone, "0 to 59" for the minutes of hs in "DMS".
std::string_view RangeOf(const FieldRule& rule, bool dms);

// The key filter: whether the typed character (a UTF-16 code; 8 is
// backspace) may reach a box whose text is `text`.
// Inline: a logbook asks it of every byte of every entry.
inline bool LetsThrough(const FieldRule& rule, char16_t typed, std::string_view text, bool dms) {
  if (typed >= u'0' && typed <= u'9') return true;
  if (typed == u'.') {
    // The whole text is searched, selected or not: a point that a typed
    // point would replace still counts.
    switch (rule.point) {
      case DecimalPoint::Refused:
        return false;
      case DecimalPoint::AtMostOneInDmM:
        if (dms) return false;
        [[fallthrough]];
      case DecimalPoint::AtMostOne:
        return text.find('.') == std::string_view::npos;
    }
  }
  return typed == 8;
}

// Text that reaches a box whole (a paste, a drop, a piece from an input
// method), already normalised. Each character meets the key filter in turn,
// as if typed after `stays` (the text the piece does not replace) and the
// characters kept before it; a refused character is dropped and the rest go
// on. A backspace inside such text is a character like any other, not an
// edit, and is refused.
struct FilteredPiece {
  std::string kept;      // the characters let through, in order
  bool refused = false;  // at least one character was dropped
};
FilteredPiece FilterPiece(const FieldRule& rule, std::u16string_view piece, std::string_view stays, bool dms);
