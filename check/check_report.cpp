// SPDX-License-Identifier: MIT
#include "check/check_report.h"

namespace {

std::string Said(Wording words, const char* text) { return words("CheckReport", text); }

}  // namespace

std::string CheckReportText(const CheckResult& result, Wording words) {
  auto label = [words](FormLine line) { return words("FormLine", LineLabel(line)); };
  std::string text;
  if (result.elevated_pole) {
    text += Said(words, USER_TEXT("CheckReport", "working: from the elevated pole, as the textbooks work south latitudes"));
    text += "\n";
  }
  for (const CheckedLine& line : result.lines) {
    if (line.agreement == Agreement::Differs) {
      text += Filled(Said(words, USER_TEXT("CheckReport", "%1: differs: yours %2 worked %3")),
                     {label(line.line), line.yours,
                      line.worked.empty() ? Said(words, USER_TEXT("CheckReport", "nothing")) : line.worked});
    } else if (line.agreement == Agreement::WithinInterpolation) {
      text += Filled(Said(words, USER_TEXT("CheckReport", "%1: ok (%2)")),
                     {label(line.line), words("FigureAgreement", InterpolationNote(line.line))});
    } else {
      text += Filled(Said(words, USER_TEXT("CheckReport", "%1: ok")), {label(line.line)});
    }
    text += "\n";
  }
  if (result.first_wrong) {
    text += Filled(Said(words, USER_TEXT("CheckReport", "first wrong line: %1")), {label(*result.first_wrong)}) + "\n";
    for (const NamedSlip& slip : result.slips) {
      text += Filled(Said(words, USER_TEXT("CheckReport", "slip: %1: %2")), {SlipCodeText(slip.code), slip.sentence}) +
              "\n";
    }
    if (result.slips.empty()) {
      text += Filled(Said(words, USER_TEXT("CheckReport", "no slip: %1")), {words("CheckWork", kNoSlipFits)}) + "\n";
    }
  }
  return text;
}

std::string CheckVerdict(const CheckResult& result, Wording words) {
  if (!result.no_worked_sight.empty()) {
    return Filled(Said(words, USER_TEXT("CheckReport", "No worked sight to check against: %1")), {result.no_worked_sight});
  }
  if (!result.first_wrong) {
    return result.elevated_pole ? Said(words, USER_TEXT("CheckReport",
                                                        "Every line you gave agrees, worked from the elevated pole as "
                                                        "the textbooks work south latitudes."))
                                : Said(words, USER_TEXT("CheckReport", "Every line you gave agrees."));
  }
  std::string verdict = Filled(Said(words, USER_TEXT("CheckReport", "First wrong line: %1.")),
                               {words("FormLine", LineLabel(*result.first_wrong))});
  for (const NamedSlip& slip : result.slips) verdict += " " + slip.sentence;
  // The same advice as the report's, as a sentence of its own.
  if (result.slips.empty()) {
    verdict += " " + Said(words, USER_TEXT("CheckReport",
                                           "This line does not follow from the one above: check the arithmetic or "
                                           "the table."));
  }
  return verdict;
}
