// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string_view>

#include "check/check_work.h"
#include "cli/logbook/result_writer.h"

// Writes the check of a student's form:
//   worked  one line for each line given, "Ho: ok" or "Polar distance:
//           differs: yours 95°02.7' -> 10.00169 worked 84°57.3' -> 10.00141",
//           then "first wrong line: Polar distance" and one "slip: CODE:
//           sentence" line for each slip that fits, or "no slip: ..."
//   json    the same as the fields of one JSON object on one line
void WriteCheck(std::FILE* out, OutputForm form, const CheckResult& result);
