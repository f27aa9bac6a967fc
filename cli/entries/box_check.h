// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "core/box_verdict.h"
#include "core/field_rule.h"

// Why the window would refuse `text` in the box whose rules are `box`, or
// empty when the box takes it. The window's own rules
// decide: every character through the key filter as if typed one after
// another, no more characters than the box holds, and the range test and
// the leave check on the whole text. `what` names the piece in the message
// ("degrees"); `shown` is the value as the navigator wrote it; `dms` is the
// angle format; `driven_value` the value of the box the rule reads beside
// its own (the latitude's minutes); `range`, where given, the box's range
// written as the navigator wrote the value ("00:00:00 to 23:59:59").
// A message reads: degrees 24 is out of range (Declination, degrees: 0 to 23)
std::string BoxRefusal(const FieldRule& box, std::string_view what, std::string_view text, bool dms,
                       double driven_value = 0, std::string_view shown = {}, std::string_view range = {});
