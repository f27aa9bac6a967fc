// SPDX-License-Identifier: MIT
// The checker gives no false alarm: the worked form of every sight is `ok`
// with no slip named, and so is the textbook's working from the elevated
// pole in south latitudes.
#include <gtest/gtest.h>

#include "check/check_work.h"
#include "tests/properties/checks/worked_run.h"
#include "tests/properties/sight_sample.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string Verdict(const CheckResult& result) {
  std::string why;
  for (const CheckedLine& line : result.lines)
    if (line.agreement == Agreement::Differs)
      why += std::string(LineLabel(line.line)) + ": yours " + line.yours + " worked " + line.worked + "; ";
  for (const NamedSlip& slip : result.slips) why += "slip " + slip.sentence + "; ";
  return why + result.no_worked_sight;
}

TEST(CheckProperty, EveryWorkedFormIsOkWithNoSlip) {
  FailureLog failures;
  int checked = 0;
  for (const SightInputs& in : SightSample(kSampleSize)) {
    const WorkedRun run = Calculate(in);
    if (run.fault != ReductionFault::None) continue;
    ++checked;
    const std::string form = Joined(run.lines);
    StudentForm read = ReadStudentForm(form);
    if (!read.error.empty() || read.lines.size() != (in.RoundToTable ? 13u : 12u)) {
      failures.Add([&] { return Describe(in) + "\n  read: " + read.error + "\n" + form; });
      continue;
    }
    CheckResult result = CheckWork(in, read);
    if (!result.Ok() || !result.slips.empty())
      failures.Add([&] { return Describe(in) + "\n  " + Verdict(result) + "\n" + form; });
  }
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
  EXPECT_GT(checked, static_cast<int>(kSampleSize / 3));
}

TEST(CheckProperty, TheElevatedPoleWorkingInSouthLatitudesIsOk) {
  FailureLog failures;
  int checked = 0;
  for (const SightInputs& in : SightSample(kSampleSize / 4)) {
    if (!in.LatSouth) continue;
    Working textbook = WorkSight(FromTheElevatedPole(in));
    if (textbook.fault != ReductionFault::None || WorkSight(in).fault != ReductionFault::None) continue;
    textbook.shown = in;
    ++checked;
    const std::string form = Joined(PrintedForm(textbook));
    CheckResult result = CheckWork(in, ReadStudentForm(form));
    if (!result.Ok() || !result.slips.empty())
      failures.Add([&] { return Describe(in) + "\n  " + Verdict(result) + "\n" + form; });
  }
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
  EXPECT_GT(checked, static_cast<int>(kSampleSize / 40));
}

}  // namespace
