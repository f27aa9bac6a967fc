// SPDX-License-Identifier: MIT
#pragma once

// How the results are written: the thirteen lines of each worked sight, a
// CSV row, or a JSON line.
enum class OutputForm { Worked, Csv, Json };
