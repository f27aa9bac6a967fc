// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Each line of the command line's JSON output, read by a JSON parser that
// keeps the keys in the order written. A line that is not JSON (invalid
// UTF-8 among the ways) fails the test and stands as a discarded value.
std::vector<nlohmann::ordered_json> JsonLines(const std::string& text);

// Checks that `result` is one result object as the command line writes it:
// the keys row, dec, eqt, apparent_time, lmt, lon_time, lon, fault, those of
// civil_date, gmt_used, lon_minus_logged and warning the run asked for, and
// lines, in that order; row a whole number, each figure, the fault and the
// warning a string or null, lines an array of strings: the thirteen lines of
// a worked sight, or none for a refused one.
void ExpectResultObject(const nlohmann::ordered_json& result);
