// SPDX-License-Identifier: MIT
#include "tests/check/check_fixture.h"

std::string FormText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string WorkedFormText(const SightInputs& in) { return FormText(PrintedForm(WorkSight(in))); }

std::string SlippedFormText(const SightInputs& in, const Planting& planting) {
  return FormText(PrintedForm(PlantSlip(WorkSight(in), planting)));
}

std::string OnlyLines(const std::string& text, const std::vector<std::string>& starts) {
  std::string kept;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    std::string line = text.substr(at, end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    std::string trimmed = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    for (const std::string& start : starts)
      if (trimmed.rfind(start, 0) == 0) kept += line + "\n";
  }
  return kept;
}

std::vector<std::string> SlipCodes(const CheckResult& result) {
  std::vector<std::string> codes;
  for (const NamedSlip& slip : result.slips) codes.emplace_back(SlipCodeText(slip.code));
  return codes;
}

SightInputs SouthernSight() {
  SightInputs in;
  in.TimeText = "120000";
  in.DecDegText = "10";
  in.DecMinText = "00.0";
  in.DecSouth = true;
  in.LatDegText = "30";
  in.LatMinText = "00.0";
  in.LatSouth = true;
  in.HsDegText = "39";
  in.HsMinText = "48.0";
  in.IeMinText = "1.5";
  in.EqtMinText = "3";
  in.EqtSecText = "20";
  in.SunAhead = false;
  in.SunBehind = true;
  return in;
}
