// SPDX-License-Identifier: MIT
#pragma once

#include "cli/entries/sight_builder.h"
#include "cli/sight/sight_result.h"
#include "core/sight_work.h"

// A worked longitude more than this many minutes of arc from the log's is a
// likely slip in the log: a date a day out, or E written for W.
inline constexpr double kLogSlipMinutes = 60;

// The worked longitude, as printed, against the logged and the DR
// longitudes of the sight: lon_minus_logged, and a warning for either that
// lies more than kLogSlipMinutes away. A warning is not a fault: the sight
// stays worked.
void CompareWithLog(const BuiltSight& sight, const SightWork& work, SightResult& result);
