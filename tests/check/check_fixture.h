// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "check/check_work.h"

// The text of a form as a student hands it in: the lines joined.
std::string FormText(const std::vector<std::string>& lines);

// The sight's worked form, and the same with a slip planted, as text.
std::string WorkedFormText(const SightInputs& in);
std::string SlippedFormText(const SightInputs& in, const Planting& planting);

// Only the lines of `text` that hold one of the labels, in its order.
std::string OnlyLines(const std::string& text, const std::vector<std::string>& starts);

// The codes of the slips named.
std::vector<std::string> SlipCodes(const CheckResult& result);

// A southern sight: latitude 30° 00.0' S, declination 10° 00.0' S, hs
// 39° 48.0', morning, 12:00:00 GMT, equation of time 3 min 20 s behind.
SightInputs SouthernSight();
