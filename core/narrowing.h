// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

// Whole parts stored into 16-bit fields. A value that is not finite or lies
// outside -32768..32767 has no 16-bit whole part; the step that meets one
// reports a fault instead of storing a wrapped number.
inline bool FitsInt16(double value) {
  return std::isfinite(value) && value >= -32768.0 && value <= 32767.0;
}

inline std::optional<std::int16_t> FloorToInt16(double value) {
  double whole = std::floor(value);
  if (!FitsInt16(whole)) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}

inline std::optional<std::int16_t> TruncToInt16(double value) {
  double whole = std::trunc(value);
  if (!FitsInt16(whole)) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}

// Display rounding of minutes: tenths, or whole minutes as a table gives them.
inline double DisplayMinutes(double minutes, bool round_to_table) {
  double k = round_to_table ? 1.0 : 10.0;
  return std::floor(minutes * k + 0.5) / k;
}
