// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

#include "core/field_rule.h"

// Whether the window's box whose rules are `box` takes `text` as its whole
// text, and if not, which test refuses it: every character through the key
// filter as if typed one after another, no more characters than the box
// holds, then the range test and the leave check. `at` is the byte the key
// filter stops at; `holds` says that the leave check would keep the focus in
// the box, so that typing could never leave such a text behind. No text is
// made: a logbook takes most values.
struct BoxVerdict {
  enum Kind { Taken, Missing, NotTaken, TooLong, OutOfRange } kind;
  std::size_t at = 0;
  bool holds = false;
};
BoxVerdict JudgeBox(const FieldRule& box, std::string_view text, bool dms, double driven_value = 0);
