// SPDX-License-Identifier: MIT
// In south latitudes the textbook takes the polar distance from the elevated
// pole and the latitude without its sign; the form takes p from the north
// pole with the latitude signed. Both are right.
#include <gtest/gtest.h>

#include "tests/check/check_fixture.h"

namespace {

Working Textbook(const SightInputs& in) {
  Working textbook = WorkSight(FromTheElevatedPole(in));
  textbook.shown = in;
  return textbook;
}

TEST(TwoWorkingsTest, BothGiveTheSameHourAngleThroughOtherFigures) {
  SightInputs in = SouthernSight();
  Working form = WorkSight(in);
  Working textbook = Textbook(in);
  ASSERT_EQ(form.fault, ReductionFault::None);
  ASSERT_EQ(textbook.fault, ReductionFault::None);
  // p from the south pole, and the log cos s of one is the log sin of the
  // other's remainder.
  EXPECT_EQ(*Of(form.figures, FormLine::PolarDistance).angle, 100 * 60);
  EXPECT_EQ(*Of(textbook.figures, FormLine::PolarDistance).angle, 80 * 60);
  EXPECT_EQ(*Of(form.figures, FormLine::HalfSum).log, *Of(textbook.figures, FormLine::Remainder).log);
  EXPECT_EQ(*Of(form.figures, FormLine::SumOfLogs).log, *Of(textbook.figures, FormLine::SumOfLogs).log);
  EXPECT_EQ(*Of(form.figures, FormLine::Longitude).angle, *Of(textbook.figures, FormLine::Longitude).angle);
}

TEST(TwoWorkingsTest, TheTextbooksWorkingIsNotASlip) {
  SightInputs in = SouthernSight();
  CheckResult result = CheckWork(in, ReadStudentForm(FormText(PrintedForm(Textbook(in)))));
  EXPECT_TRUE(result.Ok());
  EXPECT_TRUE(result.slips.empty());
  EXPECT_TRUE(result.elevated_pole);
}

// A slip in the textbook's working is named against it, in its words.
TEST(TwoWorkingsTest, ASlipIsNamedAgainstTheWorkingTheFiguresFollow) {
  SightInputs in = SouthernSight();
  in.DecSouth = false;  // contrary names
  in.HsDegText = "22";
  Working textbook = Textbook(in);
  Planting slip{.code = SlipCode::PdName};
  std::string form = FormText(PrintedForm(PlantSlip(textbook, slip)));
  CheckResult result = CheckWork(in, ReadStudentForm(form));
  ASSERT_EQ(result.first_wrong, FormLine::PolarDistance) << form;
  ASSERT_FALSE(result.slips.empty()) << form;
  EXPECT_EQ(result.slips[0].code, SlipCode::PdName);
  EXPECT_EQ(result.slips[0].sentence,
            "Polar distance: the declination (N) and the latitude (S) have contrary names, so p = 90° + d = "
            "100°00.0', not 80°00.0'.");
  EXPECT_TRUE(result.elevated_pole);
}

}  // namespace
