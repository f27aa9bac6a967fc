// SPDX-License-Identifier: MIT
#include "output/spoken_result.h"

#include <cstdint>
#include <cstdlib>

#include "output/number_format.h"

std::string SpokenLongitude(const SightWork& w, const CorrectionSettings& corrections) {
  // The same widths and roundings as the printed line, without its leading
  // zeros, which a listener hears as noise.
  auto degrees = static_cast<std::int16_t>(std::abs(w.LonDeg));
  std::string text = "Longitude " + FormatPattern(degrees, "0") + " degrees " + FormatPattern(w.LonMin, "0.0") +
                     " minutes ";
  text += w.Lon >= 0 ? "West" : "East";
  if (corrections.mode == CorrectionMode::Full) text += ", with full corrections, eye " + EyeHeightText(corrections.eye);
  return text;
}

std::string SpokenLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  return text;
}
