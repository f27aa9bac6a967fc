// SPDX-License-Identifier: MIT
#include "check/check_report.h"

std::string CheckReportText(const CheckResult& result) {
  std::string text;
  if (result.elevated_pole) text += "working: from the elevated pole, as the textbooks work south latitudes\n";
  for (const CheckedLine& line : result.lines) {
    text += std::string(LineLabel(line.line)) + ": ";
    if (line.agreement == Agreement::Differs) {
      text += "differs: yours " + line.yours + " worked " + (line.worked.empty() ? "nothing" : line.worked);
    } else {
      text += "ok";
      if (line.agreement == Agreement::WithinInterpolation) text += " (" + std::string(InterpolationNote(line.line)) + ")";
    }
    text += "\n";
  }
  if (result.first_wrong) {
    text += "first wrong line: " + std::string(LineLabel(*result.first_wrong)) + "\n";
    for (const NamedSlip& slip : result.slips)
      text += "slip: " + std::string(SlipCodeText(slip.code)) + ": " + slip.sentence + "\n";
    if (result.slips.empty()) text += "no slip: " + std::string(kNoSlipFits) + "\n";
  }
  return text;
}

std::string CheckVerdict(const CheckResult& result) {
  if (!result.no_worked_sight.empty()) return "No worked sight to check against: " + result.no_worked_sight;
  if (!result.first_wrong) {
    std::string verdict = "Every line you gave agrees";
    if (result.elevated_pole) verdict += ", worked from the elevated pole as the textbooks work south latitudes";
    return verdict + ".";
  }
  std::string verdict = "First wrong line: " + std::string(LineLabel(*result.first_wrong)) + ".";
  for (const NamedSlip& slip : result.slips) verdict += " " + slip.sentence;
  if (result.slips.empty()) {
    std::string advice(kNoSlipFits);
    advice.front() = static_cast<char>(advice.front() - 'a' + 'A');
    verdict += " " + advice + ".";
  }
  return verdict;
}
