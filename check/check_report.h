// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "check/check_work.h"

// A checked form in words, one line for each line given: "Ho: ok",
// "Polar distance: differs: yours 95°02.7' -> 10.00169 worked 84°57.3' ->
// 10.00141"; then, when a line differs, "first wrong line: Polar distance"
// and "slip: CODE: sentence" for each slip that fits, or "no slip: ...".
// The command line writes it, and the window copies, saves and prints it.
std::string CheckReportText(const CheckResult& result, Wording words = AsWritten);

// The verdict alone, as a screen reader says it and the window shows it
// under the boxes: "Every line you gave agrees." or "First wrong line:
// Polar distance. Polar distance: the declination ...". Both are marked for
// translation under "CheckReport".
std::string CheckVerdict(const CheckResult& result, Wording words = AsWritten);
