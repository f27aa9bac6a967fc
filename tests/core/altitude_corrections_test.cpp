// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/altitude_corrections.h"
#include "core/reduction.h"
#include "tests/core/sight_fixture.h"

namespace {

// The Nautical Almanac's dip table (inside front cover, "DIP"), built on
// dip = 1.76' sqrt(h m) = 0.97' sqrt(h ft), and printed to 0.1'.
struct DipCase {
  const char* name;
  EyeHeight eye;
  double dip;
};
void PrintTo(const DipCase& c, std::ostream* os) { *os << c.name; }

const DipCase kDipTable[] = {
    {"2.0 m", {2.0, LengthUnit::Metres}, 2.5},   {"4.5 m", {4.5, LengthUnit::Metres}, 3.7},
    {"10 m", {10, LengthUnit::Metres}, 5.6},     {"20 m", {20, LengthUnit::Metres}, 7.9},
    {"15 ft", {15, LengthUnit::Feet}, 3.8},      {"30 ft", {30, LengthUnit::Feet}, 5.3},
    {"50 ft", {50, LengthUnit::Feet}, 6.9},      {"100 ft", {100, LengthUnit::Feet}, 9.7},
    {"0 m: no dip", {0, LengthUnit::Metres}, 0.0},
};

class DipTable : public testing::TestWithParam<DipCase> {};
TEST_P(DipTable, AgreesWithTheAlmanacsTenths) {
  EXPECT_NEAR(DipMinutes(GetParam().eye.Metres()), GetParam().dip, 0.05);
}
INSTANTIATE_TEST_SUITE_P(NauticalAlmanac, DipTable, testing::ValuesIn(kDipTable));

// Mean refraction at 10 °C and 1010 hPa. Bennett, G. G., "The Calculation of
// Astronomical Refraction in Marine Navigation", J. Navigation 35 (1982):
// his formula gives 34.5' at the horizon and stays within 0.07' of the
// Pulkovo refraction tables above it; the figures at 5° to 90° are those of
// the Nautical Almanac's mean refraction (its explanation gives
// R0 = 0.0167° / tan(H + 7.32 / (H + 4.32))): 9.9', 5.4', 1.7', 0.0'.
struct RefractionCase {
  const char* name;
  double apparent;
  double refraction;
};
void PrintTo(const RefractionCase& c, std::ostream* os) { *os << c.name; }

const RefractionCase kMeanRefraction[] = {
    {"horizon", 0, 34.5}, {"5 degrees", 5, 9.9}, {"10 degrees", 10, 5.4}, {"30 degrees", 30, 1.7}, {"zenith", 90, 0.0},
};

class MeanRefraction : public testing::TestWithParam<RefractionCase> {};
TEST_P(MeanRefraction, AgreesWithPublishedFigures) {
  EXPECT_NEAR(RefractionMinutes(GetParam().apparent, 10, 1010), GetParam().refraction, 0.07);
}
INSTANTIATE_TEST_SUITE_P(Bennett, MeanRefraction, testing::ValuesIn(kMeanRefraction));

TEST(Refraction, ScalesWithTheDensityOfTheAir) {
  double standard = RefractionMinutes(10, 10, 1010);
  // Cold heavy air bends more.
  EXPECT_GT(RefractionMinutes(10, -20, 1040), standard + 0.8);
  EXPECT_NEAR(RefractionMinutes(10, 10, 909) / standard, 0.9, 1e-12);
  EXPECT_NEAR(RefractionMinutes(10, 40, 1010) / standard, 283.0 / 313.0, 1e-12);
}

// The Sun's semidiameter 15.99' / r: 16'16" at perihelion (r 0.98329) and
// 15'44" at aphelion (r 1.01671), as the Astronomical Almanac gives them.
TEST(Semidiameter, IsTheSunsRadiusSeenFromItsDistance) {
  EXPECT_NEAR(SemidiameterMinutes(0.98329), 16 + 16.0 / 60, 0.01);
  EXPECT_NEAR(SemidiameterMinutes(1.01671), 15 + 44.0 / 60, 0.01);
  // Horizontal parallax 8.8" at 1 AU, none at the zenith.
  EXPECT_NEAR(ParallaxMinutes(0, 1.0), 8.8 / 60, 0.001);
  EXPECT_NEAR(ParallaxMinutes(90, 1.0), 0.0, 1e-12);
}

// The Nautical Almanac's altitude correction table for the Sun's lower limb
// (table A2, 10°-90°), which holds semidiameter, parallax and mean
// refraction at the apparent altitude, for the table's two seasons (its
// semidiameter about 16.15' in October-March and 15.85' in April-September);
// the dip of the eye above is applied first, as the almanac directs.
struct TotalCase {
  const char* name;
  double eye_metres;
  double apparent;  // degrees, after the dip
  double au;        // the distance that gives the season's semidiameter
  double table;     // the almanac's correction, without dip
};
void PrintTo(const TotalCase& c, std::ostream* os) { *os << c.name; }

const TotalCase kLowerLimbTable[] = {
    {"Oct-Mar 10 deg, 2.4 m", 2.4, 10, 15.99 / 16.15, 11.0},
    {"Oct-Mar 30 deg, 6 m", 6, 30, 15.99 / 16.15, 14.6},
    {"Oct-Mar 90 deg, 12 m", 12, 90, 15.99 / 16.15, 16.1},
    {"Apr-Sep 10 deg, 4.5 m", 4.5, 10, 15.99 / 15.85, 10.7},
    {"Apr-Sep 30 deg, 9 m", 9, 30, 15.99 / 15.85, 14.3},
    {"Apr-Sep 90 deg, 20 m", 20, 90, 15.99 / 15.85, 15.9},
};

class LowerLimbTable : public testing::TestWithParam<TotalCase> {};
TEST_P(LowerLimbTable, GivesTheAlmanacsTotalAfterTheDip) {
  const TotalCase& c = GetParam();
  CorrectionSettings s;
  s.mode = CorrectionMode::Full;
  s.eye = {c.eye_metres, LengthUnit::Metres};
  s.sun_distance_au = c.au;
  double dip = DipMinutes(c.eye_metres);
  AltitudeCorrections k = WorkCorrections(c.apparent * 60 + dip, s);
  EXPECT_NEAR(k.apparent_minutes, c.apparent * 60, 1e-9);
  // The table's tenths, and Bennett's 0.07' from the Pulkovo refraction it holds.
  EXPECT_NEAR(k.total - k.dip, c.table, 0.15);
  EXPECT_NEAR(k.total, c.table - dip, 0.15);
  EXPECT_FALSE(k.semidiameter_assumed);
}
INSTANTIATE_TEST_SUITE_P(NauticalAlmanac, LowerLimbTable, testing::ValuesIn(kLowerLimbTable));

// The fixed +12' against the full correction of the lower limb, for a
// 20 ft eye at 10 °C and 1010 hPa and no index error, with the assumed
// 16.0': right near 60°, ten minutes wrong at 5°.
struct BookErrorCase {
  const char* name;
  double hs;
  double full;
};
void PrintTo(const BookErrorCase& c, std::ostream* os) { *os << c.name; }
const BookErrorCase kBookError[] = {
    {"5 deg", 5, 1.8}, {"10 deg", 10, 6.4}, {"15 deg", 15, 8.1}, {"30 deg", 30, 10.1}, {"60 deg", 60, 11.2},
};
class BookError : public testing::TestWithParam<BookErrorCase> {};
TEST_P(BookError, GrowsAtLowAltitude) {
  CorrectionSettings s;
  s.mode = CorrectionMode::Full;
  s.eye = {20, LengthUnit::Feet};
  AltitudeCorrections k = WorkCorrections(GetParam().hs * 60, s);
  EXPECT_NEAR(k.total, GetParam().full, 0.05);
  EXPECT_TRUE(k.semidiameter_assumed);
  EXPECT_NEAR(k.observed_minutes, GetParam().hs * 60 + k.total, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(TwentyFeet, BookError, testing::ValuesIn(kBookError));

TEST(WorkCorrections, BookModeIsTheFixedTwelve) {
  AltitudeCorrections k = WorkCorrections(1800, CorrectionSettings{});
  EXPECT_EQ(k.total, 12);
  EXPECT_EQ(k.observed_minutes, 1812);
  EXPECT_EQ(k.dip, 0);
  EXPECT_EQ(k.refraction, 0);
  EXPECT_EQ(CorrectionFormula(CorrectionMode::Book), "hs + IC + 12'");
}

TEST(WorkCorrections, MarksApparentAltitudesBelowFiveDegrees) {
  CorrectionSettings s;
  s.mode = CorrectionMode::Full;
  s.eye = {4.5, LengthUnit::Metres};
  double dip = DipMinutes(4.5);
  EXPECT_TRUE(WorkCorrections(300 + dip - 0.01, s).low_altitude);
  EXPECT_FALSE(WorkCorrections(300 + dip, s).low_altitude);
  // The dip counts: hs of 5° 02' from 4.5 m is an apparent altitude under 5°.
  EXPECT_TRUE(WorkCorrections(302, s).low_altitude);
}

// The reduction takes Ho from the unrounded corrections, and refuses what
// the formulas cannot be worked at.
TEST(AltitudeCorrectionFull, WorksHoFromTheUnroundedCorrections) {
  SightInputs in = ReferenceSight();
  in.Corrections.mode = CorrectionMode::Full;
  in.Corrections.eye = {4.5, LengthUnit::Metres};
  SightWork w = FreshWork();
  ASSERT_EQ(AltitudeCorrection(in, w), ReductionFault::None);
  AltitudeCorrections expected = WorkCorrections(1800, in.Corrections);
  EXPECT_EQ(w.Corrections, expected);
  EXPECT_EQ(w.HoMinutes, expected.observed_minutes);
  // 30° less 3.73' dip, 1.71' refraction, plus 16.0' and 0.13': 30°10.7'.
  EXPECT_EQ(w.HoDeg, 30);
  EXPECT_DOUBLE_EQ(w.HoMin, 10.7);
}

struct RefusedCase {
  const char* name;
  const char* hs_deg;
  CorrectionSettings settings;
  ReductionFault fault;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

CorrectionSettings Full(EyeHeight eye, double t = 10, double p = 1010) {
  return {CorrectionMode::Full, eye, t, p, std::nullopt};
}
const RefusedCase kRefused[] = {
    {"negative eye", "30", Full({-1, LengthUnit::Metres}), ReductionFault::CorrectionOutOfRange},
    {"eye over 60 m", "30", Full({61, LengthUnit::Metres}), ReductionFault::CorrectionOutOfRange},
    {"eye over 196.85 ft", "30", Full({197, LengthUnit::Feet}), ReductionFault::CorrectionOutOfRange},
    {"cold", "30", Full({4, LengthUnit::Metres}, -51), ReductionFault::CorrectionOutOfRange},
    {"low pressure", "30", Full({4, LengthUnit::Metres}, 10, 799), ReductionFault::CorrectionOutOfRange},
    {"below the horizon", "0", Full({4, LengthUnit::Metres}), ReductionFault::ApparentAltitudeOutOfRange},
    {"back sight past the zenith", "95", Full({4, LengthUnit::Metres}), ReductionFault::ApparentAltitudeOutOfRange},
};
class RefusedCorrections : public testing::TestWithParam<RefusedCase> {};
TEST_P(RefusedCorrections, WorkNothing) {
  SightInputs in = ReferenceSight();
  in.HsDegText = GetParam().hs_deg;
  in.Corrections = GetParam().settings;
  SightWork w = FreshWork();
  EXPECT_EQ(RunReduction(in, w), GetParam().fault);
  EXPECT_FALSE(FaultReason(GetParam().fault).empty());
  // The same entries in book mode are worked.
  in.Corrections.mode = CorrectionMode::Book;
  SightWork book = FreshWork();
  if (GetParam().fault == ReductionFault::CorrectionOutOfRange) {
    EXPECT_EQ(RunReduction(in, book), ReductionFault::None);
  }
}
INSTANTIATE_TEST_SUITE_P(OutOfRange, RefusedCorrections, testing::ValuesIn(kRefused));

struct EyeTextCase {
  const char* text;
  std::optional<EyeHeight> eye;
  const char* error;  // a piece of the message
};
const EyeTextCase kEyeTexts[] = {
    {"4.5 m", EyeHeight{4.5, LengthUnit::Metres}, ""},
    {" 15 ft ", EyeHeight{15, LengthUnit::Feet}, ""},
    {"15ft", EyeHeight{15, LengthUnit::Feet}, ""},
    {"3 metres", EyeHeight{3, LengthUnit::Metres}, ""},
    {"0 m", EyeHeight{0, LengthUnit::Metres}, ""},
    {"4.5", std::nullopt, "does not say its unit"},
    {"4.5 yd", std::nullopt, "neither m nor ft"},
    {"m", std::nullopt, "is not a height of eye"},
    {"", std::nullopt, "is not a height of eye"},
    {"1e3 m", std::nullopt, "neither m nor ft"},
};
TEST(EyeHeightText, ReadsAValueAndItsUnit) {
  for (const EyeTextCase& c : kEyeTexts) {
    EyeHeightReading r = ParseEyeHeight(c.text);
    EXPECT_EQ(r.eye, c.eye) << c.text;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << ": " << r.error;
  }
  EXPECT_EQ(EyeHeightText({4.5, LengthUnit::Metres}), "4.5 m");
  EXPECT_EQ(EyeHeightText({15, LengthUnit::Feet}), "15 ft");
}

TEST(CorrectionSettingsFault, NamesTheRange) {
  EXPECT_EQ(EyeHeightFault({60, LengthUnit::Metres}), "");
  EXPECT_EQ(EyeHeightFault({196.85, LengthUnit::Feet}), "");
  EXPECT_EQ(EyeHeightFault({-2, LengthUnit::Metres}), "the height of eye -2 m is negative: it must be 0 to 60 m");
  EXPECT_EQ(EyeHeightFault({200, LengthUnit::Feet}),
            "the height of eye 200 ft is out of range: it must be 0 to 196.85 ft (60 m)");
  EXPECT_EQ(TemperatureFault(50), "");
  EXPECT_EQ(TemperatureFault(50.5), "the temperature 50.5 °C is out of range: it must be -50 to +50 °C");
  EXPECT_EQ(PressureFault(1100), "");
  EXPECT_EQ(PressureFault(1101), "the pressure 1101 hPa is out of range: it must be 800 to 1100 hPa");
  EXPECT_NE(CorrectionSettingsFault(Full({4, LengthUnit::Metres}, 10, std::nan(""))), "");
  EXPECT_EQ(ParseCorrectionMode("full"), CorrectionMode::Full);
  EXPECT_EQ(ParseCorrectionMode(" book "), CorrectionMode::Book);
  EXPECT_EQ(ParseCorrectionMode("Full"), std::nullopt);
}

}  // namespace
