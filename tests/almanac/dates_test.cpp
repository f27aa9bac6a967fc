// SPDX-License-Identifier: MIT
// Dates that the almanac takes, and those it refuses in words.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "almanac/sun_almanac.h"

namespace {

struct BadInstant {
  const char* name;
  CivilDate date;
  double hours;
  const char* says;  // part of the reason given
};

const BadInstant kBadInstants[] = {
    {"ThirtiethFebruary", {1864, 2, 30}, 12, "There is no day 30 in February 1864: it has 29 days."},
    {"NoLeapDayIn1900", {1900, 2, 29}, 12, "There is no day 29 in February 1900: it has 28 days."},
    {"ThirtyFirstApril", {1916, 4, 31}, 12, "no day 31 in April 1916"},
    {"DayZero", {1916, 5, 0}, 12, "no day 0 in May 1916"},
    {"MonthThirteen", {1916, 13, 1}, 12, "There is no month 13: months run from 1 to 12."},
    {"MonthZero", {1916, 0, 1}, 12, "no month 0"},
    {"BeforeTheAlmanac", {1749, 12, 31}, 12, "The almanac covers 1750-01-01 to 2150-12-31; 1749-12-31 is outside it."},
    {"AfterTheAlmanac", {2151, 1, 1}, 0, "2151-01-01 is outside it"},
    {"FarBefore", {-4713, 1, 1}, 0, "is outside it"},
    {"NegativeHours", {1916, 5, 1}, -0.001, "The time of day must be at least 0 h and under 24 h."},
    {"TwentyFourHours", {1916, 5, 1}, 24, "under 24 h"},
    {"NotANumber", {1916, 5, 1}, std::numeric_limits<double>::quiet_NaN(), "under 24 h"},
};

class BadInstants : public testing::TestWithParam<BadInstant> {};

TEST_P(BadInstants, GiveAReasonAndNoValue) {
  const BadInstant& b = GetParam();
  AlmanacLookUp result = LookUpSun(b.date, b.hours);
  EXPECT_FALSE(result.sun);
  EXPECT_NE(result.error.find(b.says), std::string::npos) << result.error;
  EXPECT_FALSE(LookUpApparentSun(b.date, b.hours));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInstants, testing::ValuesIn(kBadInstants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GoodInstants, TheWholeRangeAndLeapDays) {
  for (auto [date, hours] : {std::pair{CivilDate{1750, 1, 1}, 0.0}, {CivilDate{2150, 12, 31}, 23.9999},
                             {CivilDate{2000, 2, 29}, 12.0}, {CivilDate{1864, 2, 29}, 6.5}}) {
    AlmanacLookUp result = LookUpSun(date, hours);
    EXPECT_TRUE(result.sun) << IsoDateText(date);
    EXPECT_EQ(result.error, "");
  }
}

// One second of UT apart the figures can differ only by rounding, never by
// a jump: the day boundary is continuous.
TEST(GoodInstants, MidnightJoinsTheDays) {
  ApparentSun before = *LookUpApparentSun({1864, 3, 7}, 24 - 1.0 / 3600);
  ApparentSun after = *LookUpApparentSun({1864, 3, 8}, 0);
  // Near the equinox the Sun climbs about 1' an hour: 0.017" in a second.
  EXPECT_GT(after.declination, before.declination);
  EXPECT_LT(after.declination - before.declination, 0.03 / 3600);
  EXPECT_NEAR(after.equation_of_time, before.equation_of_time, 0.001);
}

struct IsoText {
  const char* name;
  const char* text;
  bool parses;
  CivilDate date;
};

const IsoText kIsoTexts[] = {
    {"Plain", "1864-03-07", true, {1864, 3, 7}},
    {"SyntaxOnly", "1864-13-40", true, {1864, 13, 40}},
    {"ShortMonthAndDay", "1864-3-7", false, {}},
    {"Slashes", "1864/03/07", false, {}},
    {"NoSeparators", "18640307", false, {}},
    {"Empty", "", false, {}},
    {"LeadingBlank", " 1864-03-07", false, {}},
    {"TrailingText", "1864-03-07T12", false, {}},
    {"Signed", "+864-03-07", false, {}},
    {"Letters", "1864-O3-07", false, {}},
};

class IsoTexts : public testing::TestWithParam<IsoText> {};

TEST_P(IsoTexts, ParseOnlyTheFullForm) {
  const IsoText& t = GetParam();
  std::optional<CivilDate> date = ParseIsoDate(t.text);
  ASSERT_EQ(date.has_value(), t.parses);
  if (!date) return;
  EXPECT_EQ(date->year, t.date.year);
  EXPECT_EQ(date->month, t.date.month);
  EXPECT_EQ(date->day, t.date.day);
  EXPECT_EQ(IsoDateText(*date), t.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, IsoTexts, testing::ValuesIn(kIsoTexts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
