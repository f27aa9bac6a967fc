// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "position/fix.h"
#include "tests/position/cosine_rule_sight.h"

namespace {

// Sights at 40° N with no run, their figures made at one place by the
// cosine rule: most tests take the morning Sun at t = 50° and the afternoon
// Sun at t = 40°, declination 15° N.
FixSight Sight(double t, bool morning, double dec, double dr_lat, double lon_east = -30) {
  return TimeSightForFix(CosineRuleSight({40, lon_east}, dec, t, morning), dr_lat);
}

TEST(Fix, TwoSightsSettleOnThePlace) {
  Fix fix = CrossSights(Sight(50, true, 15, 40.4), {0, 0}, Sight(40, false, 15, 39.7));
  ASSERT_EQ(fix.refusal, "");
  EXPECT_NEAR(fix.position.lat, 40, 1e-6);
  EXPECT_NEAR(fix.position.lon_east, -30, 1e-6);
  EXPECT_TRUE(fix.settled);
  EXPECT_GE(fix.workings, 2);  // the DR was 24' out
  EXPECT_LE(fix.workings, 4);
  EXPECT_GT(fix.cut, 30);
  EXPECT_TRUE(fix.warnings.empty());
  // Each was last worked at the fix latitude.
  EXPECT_NEAR(fix.first.worked_lat, fix.position.lat, 0.05 / 60);
  EXPECT_NEAR(fix.second.worked_lat, fix.position.lat, 0.05 / 60);
  EXPECT_NEAR(fix.first_at_dr.worked_lat, 40.4, 1e-12);
}

TEST(Fix, AtTheRightLatitudeOneWorkingIsEnough) {
  Fix fix = CrossSights(Sight(50, true, 15, 40), {0, 0}, Sight(40, false, 15, 40));
  ASSERT_EQ(fix.refusal, "");
  EXPECT_EQ(fix.workings, 1);
}

TEST(Fix, APoorCutIsWarned) {
  Fix fix = CrossSights(Sight(50, true, 15, 40), {0, 0}, Sight(35, true, 15, 40));
  ASSERT_EQ(fix.refusal, "");
  EXPECT_LT(fix.cut, 30);
  ASSERT_FALSE(fix.warnings.empty());
  EXPECT_NE(fix.warnings[0].find("less than 30°"), std::string::npos) << fix.warnings[0];
}

TEST(Fix, ASunNearTheMeridianIsWarned) {
  Fix fix = CrossSights(Sight(60, true, 15, 40), {0, 0}, Sight(8, false, 15, 40));
  ASSERT_EQ(fix.refusal, "");
  bool warned = false;
  for (const std::string& w : fix.warnings) warned |= w.find("at the second sight the Sun bore") != std::string::npos;
  EXPECT_TRUE(warned);
}

TEST(Fix, RefusedInWords) {
  FixSight a = Sight(50, true, 15, 40);
  NoonWork noon;
  noon.lat = 40;
  struct RefusalCase {
    const char* name;
    Fix fix;
    const char* words;
  };
  const RefusalCase cases[] = {
      {"a course outside 0-360", CrossSights(a, {400, 5}, Sight(40, false, 15, 40)), "outside 0 to 360°"},
      {"a negative run", CrossSights(a, {90, -5}, Sight(40, false, 15, 40)), "is negative"},
      {"the same sight twice: parallel", CrossSights(a, {0, 0}, a), "do not cross"},
      {"within 1° of parallel", CrossSights(a, {0, 0}, Sight(49.6, true, 15, 40)), "within 1° of parallel"},
      {"two noons", CrossSights(NoonForFix(noon), {0, 0}, NoonForFix(noon)), "two noon latitudes"},
      {"a latitude the Sun cannot be seen at", CrossSights(Sight(50, true, 15, 85), {0, 0}, a), "cannot be worked"},
      // Worked again near the fix both are the same line.
      {"one sight entered twice, at two DR latitudes", CrossSights(a, {90, 20}, Sight(50, true, 15, 20)),
       "within 1° of parallel"},
      {"lines 1.5° apart and 900 miles apart", CrossSights(a, {0, 900}, Sight(48.5, true, 15, 40)),
       "no place on the Earth"},
  };
  for (const RefusalCase& c : cases) {
    EXPECT_NE(c.fix.refusal.find(c.words), std::string::npos) << c.name << ": " << c.fix.refusal;
    EXPECT_EQ(c.fix.workings, 0) << c.name;
  }
}

TEST(Fix, WorkedAgainAtTheFixLatitude) {
  SightInputs in;
  in.LatDegText = "40";
  in.LatMinText = "00.0";
  SightInputs again = WorkedAgainAt(in, -(41 + 59.97 / 60));
  EXPECT_EQ(again.LatDegText, "42");
  EXPECT_EQ(again.LatMinText, "0.0");
  EXPECT_TRUE(again.LatSouth);
  again = WorkedAgainAt(in, 40 + 12.34 / 60);
  EXPECT_EQ(again.LatDegText, "40");
  EXPECT_EQ(again.LatMinText, "12.3");
}

}  // namespace
