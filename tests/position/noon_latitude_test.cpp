// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "output/noon_sight.h"
#include "position/noon_latitude.h"

namespace {

NoonInputs Noon(const char* hs_deg, const char* hs_min, const char* dec_deg, const char* dec_min, bool dec_south,
                const char* bearing) {
  NoonInputs in;
  in.sight.HsDegText = hs_deg;
  in.sight.HsMinText = hs_min;
  in.sight.DecDegText = dec_deg;
  in.sight.DecMinText = dec_min;
  in.sight.DecSouth = dec_south;
  in.bearing = bearing;
  return in;
}

struct NoonCase {
  const char* name;
  NoonInputs in;
  double lat;
  bool same_names;
};

// Draper, Lectures in Navigation (1919), latitude by meridian altitude: the
// true meridian altitude 60° with the Sun 10° N gives 30° N of the Sun,
// latitude 40° N; 10° north of a Sun in 20° S gives latitude 10° S. The hs
// is made for the book's +12'.
TEST(NoonLatitude, PublishedCasesAndTheNames) {
  const NoonCase cases[] = {
      {"Draper: same names add", Noon("59", "48", "10", "0", false, "S"), 40, true},
      {"Draper: the declination the greater", Noon("79", "48", "20", "0", true, "S"), -10, false},
      {"north latitude, south declination", Noon("39", "48", "10", "0", true, "S"), 40, false},
      {"south of a northern Sun", Noon("49", "48", "10", "0", false, "N"), -30, false},
      {"south latitude, south Sun bearing north", Noon("59", "48", "20", "0", true, "N"), -50, true},
      {"a declination of nil is of either name", Noon("44", "48", "0", "0", false, "n"), -45, true},
  };
  for (const NoonCase& c : cases) {
    NoonWork w;
    ASSERT_EQ(WorkNoonLatitude(c.in, w), "") << c.name;
    EXPECT_NEAR(w.lat, c.lat, 1e-9) << c.name;
    EXPECT_EQ(w.same_names, c.same_names) << c.name;
    EXPECT_EQ(w.lat_tenths, std::llround(std::fabs(c.lat) * 600)) << c.name;
    EXPECT_EQ(w.lat_north, c.lat > 0) << c.name;
  }
}

TEST(NoonLatitude, TheWorkedForm) {
  NoonWork w;
  ASSERT_EQ(WorkNoonLatitude(Noon("59", "48", "10", "0", false, "S"), w), "");
  PrintSurface surface;
  DisplayNoonSight(w, surface);
  const std::vector<std::string> expected = {
      "           LATITUDE BY MERIDIAN ALTITUDE OF THE LOWER LIMB OF THE SUN",
      "Ho (hs + IC + 12') = 60°00.0'",
      "Zenith distance (90° - Ho) =         30°00.0' N",
      "Declination =                        10°00.0' N",
      "Latitude, same names add =           40°00.0' N",
  };
  EXPECT_EQ(surface.Lines(), expected);
  EXPECT_EQ(surface.Top(), 2260);
  EXPECT_EQ(surface.FontName(), "Courier New");
}

// The printed figures add up in tenths even where the unrounded ones would
// round apart: Ho 50°12.36' shows 50°12.4', the zenith distance 39°47.6'.
TEST(NoonLatitude, ThePrintedFiguresAddUp) {
  NoonInputs in = Noon("50", "0.36", "12", "13.26", true, "S");
  in.sight.IeMinText = "0";
  NoonWork w;
  ASSERT_EQ(WorkNoonLatitude(in, w), "");
  PrintSurface surface;
  DisplayNoonSight(w, surface);
  const std::vector<std::string> expected = {
      "           LATITUDE BY MERIDIAN ALTITUDE OF THE LOWER LIMB OF THE SUN",
      "Ho (hs + IC + 12') = 50°12.4'",
      "Zenith distance (90° - Ho) =         39°47.6' N",
      "Declination =                        12°13.3' S",
      "Latitude, contrary names subtract =  27°34.3' N",
  };
  EXPECT_EQ(surface.Lines(), expected);
  EXPECT_NEAR(w.lat, (90 - (50 + 12.36 / 60)) - (12 + 13.26 / 60), 1e-12);
}

TEST(NoonLatitude, TheIndexErrorAndFormatAsForATimeSight) {
  NoonInputs in = Noon("59", "50", "10", "0", false, "S");
  in.sight.IeMinText = "2";  // on the arc: subtracted
  NoonWork w;
  ASSERT_EQ(WorkNoonLatitude(in, w), "");
  EXPECT_NEAR(w.lat, 40, 1e-9);
  in.sight.RoundToTable = true;  // no table at noon: the tenths stay
  in.sight.HsMinText = "50.3";
  ASSERT_EQ(WorkNoonLatitude(in, w), "");
  EXPECT_EQ(w.ho_tenths, 60 * 600 + 3);
}

TEST(NoonLatitude, TheFullCorrectionsAsTheTimeSightPrintsThem) {
  NoonInputs in = Noon("59", "48", "10", "0", false, "S");
  in.sight.Corrections.mode = CorrectionMode::Full;
  in.sight.Corrections.eye = {4.5, LengthUnit::Metres};
  NoonWork w;
  ASSERT_EQ(WorkNoonLatitude(in, w), "");
  PrintSurface surface;
  DisplayNoonSight(w, surface);
  std::vector<std::string> lines = surface.Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_TRUE(lines[1].starts_with("Ho (hs + IC - dip - R + SD + PA) = ")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("    dip -3.7'")) << lines[2];
  // Ho from the unrounded corrections, less than the book's +12'.
  EXPECT_LT(w.lat, 40 + 0.5 / 60);
  EXPECT_GT(w.lat, 40);
}

struct RefusalCase {
  const char* name;
  NoonInputs in;
  const char* words;
};

TEST(NoonLatitude, RefusedInWords) {
  const RefusalCase cases[] = {
      {"a bearing neither N nor S", Noon("59", "48", "10", "0", false, "E"), "neither N nor S"},
      {"an empty bearing", Noon("59", "48", "10", "0", false, ""), "neither N nor S"},
      {"an altitude of 90°", Noon("89", "48", "10", "0", false, "S"), "90° or more"},
      {"above 90°", Noon("95", "0", "10", "0", false, "S"), "90° or more"},
      {"rounds to 90°", Noon("89", "47.97", "10", "0", false, "S"), "rounds to 90°00.0'"},
      {"beyond the pole", Noon("5", "0", "20", "0", false, "S"), "beyond the pole"},
  };
  NoonInputs below = Noon("0", "0", "10", "0", false, "S");
  below.sight.IeMinText = "20";  // on the arc: Ho -8'
  NoonWork w;
  EXPECT_NE(WorkNoonLatitude(below, w).find("not above the horizon"), std::string::npos);
  for (const RefusalCase& c : cases) {
    std::string why = WorkNoonLatitude(c.in, w);
    EXPECT_NE(why.find(c.words), std::string::npos) << c.name << ": " << why;
  }
}

}  // namespace
