// SPDX-License-Identifier: MIT
// The worked sight with the full altitude corrections.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

#include "core/reduction.h"
#include "core/text_value.h"
#include "output/corrections_line.h"
#include "output/worked_sight.h"
#include "tests/core/sight_fixture.h"

namespace {

using Lines = std::vector<std::string>;

SightInputs FullSight(EyeHeight eye, std::optional<double> au = std::nullopt) {
  SightInputs in = ReferenceSight();
  in.Corrections.mode = CorrectionMode::Full;
  in.Corrections.eye = eye;
  in.Corrections.sun_distance_au = au;
  return in;
}

Lines Print(SightWork& w, const SightInputs& in) {
  PrintSurface surface;
  DisplayMarovel(w, in, surface);
  return surface.Lines();
}

Lines WorkedSight(const SightInputs& in) {
  SightWork w = FreshWork();
  EXPECT_EQ(RunReduction(in, w), ReductionFault::None);
  return Print(w, in);
}

TEST(FullCorrectionsForm, NamesEachCorrectionAndGivesItsFigures) {
  // 4.5 m: dip 3.73'; at 29°56.3' R 1.71'; no date, so 16.0' assumed; PA 0.13'.
  const Lines expected = {
      "           LONGITUDE BY TIME SIGHT OF THE LOWER LIMB OF THE SUN USING LOG-TRIG TABLE",
      "                               Table Value",
      "Ho (hs + IC - dip - R + SD + PA) = 30°10.7'",
      "    dip -3.7'  R -1.7'  SD +16.0' (assumed)  PA +0.1'  total +10.7'",
      "Latitude = 40°00.0' ->          10.11575",
      "Polar distance = 80°00.0' ->    10.00665",
      "Half sum = 75°05.3' ->           9.41047",
      "Remainder = 44°54.7' ->          9.84881",
      "Sum of logs (table values) =    39.38168",
      "hT (sum of logs/2; drop tens) =  9.69084  ->  Time = 08:04:54 A.M.",
      "                                               EqT =   -05:00",
      "                                               LMT = 07:59:54 A.M. = 07:59:54",
      "Longitude as time = GMT - LMT = 04:30:06 =  4.50167 hours",
      "Longitude = 067°31.5'W",
  };
  EXPECT_EQ(WorkedSight(FullSight({4.5, LengthUnit::Metres})), expected);
}

// With the date, the almanac's distance gives the semidiameter: early
// January's 16.3', not an assumed one.
TEST(FullCorrectionsForm, TheDatesSemidiameterIsNotAssumed) {
  Lines lines = WorkedSight(FullSight({15, LengthUnit::Feet}, 0.98331));
  EXPECT_EQ(lines[3], "    dip -3.8'  R -1.7'  SD +16.3'  PA +0.1'  total +10.9'");
}

// The thirteen lines of the book's form keep their columns: the same record
// printed in each mode differs only in the Ho line's label and the line
// under it.
TEST(FullCorrectionsForm, TheLinesBelowKeepTheBooksColumns) {
  for (bool table : {false, true}) {
    for (bool afternoon : {false, true}) {
      SightInputs full = FullSight({2.4, LengthUnit::Metres});
      full.RoundToTable = table;
      full.Morning = !afternoon;
      full.Afternoon = afternoon;
      SightWork w = FreshWork();
      ASSERT_EQ(RunReduction(full, w), ReductionFault::None);
      SightInputs book = full;
      book.Corrections.mode = CorrectionMode::Book;
      SightWork w_book = w;
      Lines book_lines = Print(w_book, book);
      Lines full_lines = Print(w, full);
      ASSERT_EQ(full_lines.size(), 14u);
      ASSERT_EQ(book_lines.size(), 13u);
      EXPECT_EQ(full_lines[2], "Ho (hs + IC - dip - R + SD + PA) = " + book_lines[2].substr(21));
      EXPECT_EQ(full_lines[3], CorrectionsLine(w.Corrections));
      full_lines.erase(full_lines.begin() + 2, full_lines.begin() + 4);
      book_lines.erase(book_lines.begin() + 2);
      EXPECT_EQ(full_lines, book_lines) << "table " << table << ", afternoon " << afternoon;
    }
  }
}

// Ho comes from the unrounded corrections; the line's figures are each
// rounded, so they may sum 0.1' or 0.2' away from the total. At 4° 40'
// from 10 m: -5.57' - 10.58' + 16.0' + 0.15' = -0.0007', which the line
// shows as -5.6' -10.6' +16.0' +0.1', total +0.0' (the rounded figures
// sum to -0.1').
TEST(FullCorrectionsForm, HoIsWorkedFromTheUnroundedCorrections) {
  SightInputs in = FullSight({10, LengthUnit::Metres});
  in.HsDegText = "4";
  in.HsMinText = "40.0";
  in.LatDegText = "10";
  SightWork w = FreshWork();
  ASSERT_EQ(RunReduction(in, w), ReductionFault::None);
  const AltitudeCorrections& c = w.Corrections;
  double rounded_sum = RoundHalfUp(c.dip, 10) + RoundHalfUp(c.refraction, 10) + RoundHalfUp(c.semidiameter, 10) +
                       RoundHalfUp(c.parallax, 10);
  EXPECT_NE(RoundHalfUp(rounded_sum, 10), RoundHalfUp(c.total, 10));
  EXPECT_EQ(w.HoMinutes, 4 * 60 + 40.0 + c.dip + c.refraction + c.semidiameter + c.parallax);
  Lines lines = Print(w, in);
  EXPECT_EQ(lines[2], "Ho (hs + IC - dip - R + SD + PA) = 04°40.0'");
  EXPECT_EQ(lines[3], "    dip -5.6'  R -10.6'  SD +16.0' (assumed)  PA +0.1'  total +0.0'");
}

TEST(FullCorrectionsForm, ASightUnderFiveDegreesIsMarked) {
  SightInputs in = FullSight({2, LengthUnit::Metres});
  in.HsDegText = "4";
  in.LatDegText = "10";
  Lines lines = WorkedSight(in);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[4], "    Below 5°: refraction is uncertain; a sight this low is not to be trusted");
  EXPECT_TRUE(lines[5].starts_with("Latitude = 10°00.0' -> ")) << lines[5];
  // A degree higher it is not.
  in.HsDegText = "6";
  EXPECT_EQ(WorkedSight(in).size(), 14u);
}

}  // namespace
