// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/reduction.h"
#include "tests/core/sight_fixture.h"

namespace {

TEST(RunReductionTest, ReferenceSightEndToEnd) {
  SightWork w = FreshWork();
  ASSERT_EQ(RunReduction(ReferenceSight(), w), ReductionFault::None);
  EXPECT_DOUBLE_EQ(w.HoMinutes, 30 * 60 + 12);
  EXPECT_NEAR(w.ApparentTime, 8.0834807, 5e-8);
  EXPECT_NEAR(w.EqT, -0.0833333, 5e-8);
  EXPECT_NEAR(w.Lmt, 8.0002778, 5e-8);
  EXPECT_DOUBLE_EQ(w.Gmt, 12.5);
  EXPECT_DOUBLE_EQ(w.LonTime, 4.49972);
  EXPECT_NEAR(w.Lon, 67.4958, 1e-12);
}

TEST(RunReductionTest, AllEmptyEntriesRunFromZeros) {
  SightWork w = FreshWork();
  EXPECT_EQ(RunReduction(SightInputs{}, w), ReductionFault::None);
  EXPECT_DOUBLE_EQ(w.HoMinutes, 12);
}


TEST(RunReductionTest, SameEntriesGiveTheSameRecordWhateverCameBefore) {
  SightInputs in = ReferenceSight();
  in.Afternoon = true;
  in.Morning = false;
  SightWork first = FreshWork();
  ASSERT_EQ(RunReduction(in, first), ReductionFault::None);
  SightWork second = FreshWork();
  SightInputs other = ReferenceSight();
  other.HsDegText = "45";
  ASSERT_EQ(RunReduction(other, second), ReductionFault::None);
  second.LmtH = static_cast<std::int16_t>(second.LmtH + 12);  // as an afternoon printout leaves it
  ASSERT_EQ(RunReduction(in, second), ReductionFault::None);
  EXPECT_EQ(first, second);
}

TEST(RunReductionTest, StopsAtTheFirstFault) {
  SightInputs in = ReferenceSight();
  in.HsDegText = "70";  // above the meridian altitude of 60° here
  SightWork w = FreshWork();
  w.ApparentTime = -1;
  EXPECT_EQ(RunReduction(in, w), ReductionFault::AltitudeAboveReach);
  EXPECT_EQ(w.ApparentTime, -1) << "no step after the failing one runs";
}

TEST(FaultReasonTest, EveryFaultHasASentenceAndNoneHasNone) {
  EXPECT_TRUE(FaultReason(ReductionFault::None).empty());
  for (ReductionFault f :
       {ReductionFault::UnknownIndexErrorKind, ReductionFault::AltitudeTooLarge, ReductionFault::DeclinationBeyondPole,
        ReductionFault::LatitudeBeyondPole, ReductionFault::AltitudeAboveReach, ReductionFault::AltitudeOnMeridian,
        ReductionFault::AltitudeBelowReach, ReductionFault::HalfHourAngleRoundsToZero,
        ReductionFault::EquationOfTimeTooLarge}) {
    std::string_view reason = FaultReason(f);
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(reason.back(), '.');
  }
  EXPECT_NE(FaultReason(ReductionFault::AltitudeAboveReach).find("higher than the Sun reaches"), std::string_view::npos);
}

}  // namespace
