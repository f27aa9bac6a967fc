// SPDX-License-Identifier: MIT
#include "output/spoken_result.h"

#include <cstdint>
#include <cstdlib>

#include "output/number_format.h"

std::string SpokenLongitude(const SightWork& w, const CorrectionSettings& corrections, Wording words) {
  // The same widths and roundings as the printed line, without its leading
  // zeros, which a listener hears as noise.
  auto degrees = static_cast<std::int16_t>(std::abs(w.LonDeg));
  const char* pattern = w.Lon >= 0 ? USER_TEXT("SpokenResult", "Longitude %1 degrees %2 minutes West")
                                   : USER_TEXT("SpokenResult", "Longitude %1 degrees %2 minutes East");
  std::string text = Filled(words("SpokenResult", pattern), {FormatPattern(degrees, "0"), FormatPattern(w.LonMin, "0.0")});
  if (corrections.mode == CorrectionMode::Full) {
    text += Filled(words("SpokenResult", USER_TEXT("SpokenResult", ", with full corrections, eye %1")),
                   {EyeHeightText(corrections.eye, words)});
  }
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
