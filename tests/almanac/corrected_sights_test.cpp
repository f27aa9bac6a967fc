// SPDX-License-Identifier: MIT
// Sights made from the almanac at known positions, through a real
// atmosphere, worked back with the book's +12' and with the full
// corrections: how far each longitude comes out from the true one.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "almanac/sun_almanac.h"
#include "almanac/sun_distance.h"
#include "core/reduction.h"

namespace {

struct MadeSight {
  SightInputs in;       // as a navigator enters it, in book mode
  SightInputs own;      // the same sight in a world whose corrections are the book's +12'
  double true_lon = 0;  // degrees, west positive
  double altitude = 0;  // the Sun's true altitude, degrees
};

// Refraction of ERFA's model (eraRefco, good above 15°) at an unrefracted
// zenith distance: the observed one, solved by iteration.
double ObservedZenith(double true_zenith, double refa, double refb) {
  double zo = true_zenith;
  for (int i = 0; i < 8; ++i) {
    double t = std::tan(zo);
    zo = true_zenith - (refa * t + refb * t * t * t);
  }
  return zo;
}

std::string Tenths(double minutes) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", minutes);
  return text;
}

// A sight at the given place and instant, or nothing when the Sun stands
// where a time sight cannot be trusted (below 5°, above 75°, or within 30° of
// the meridian in azimuth).
std::optional<MadeSight> Make(CivilDate date, int gmt_seconds, double lat, double lon_west, double eye_m,
                              double temperature, double pressure) {
  double ut = gmt_seconds / 3600.0;
  std::optional<ApparentSun> sun = LookUpApparentSun(date, ut);
  AlmanacLookUp printed = LookUpSun(date, ut);
  if (!sun || !printed.sun) return std::nullopt;
  double jd0, mjd;
  eraCal2jd(date.year, date.month, date.day, &jd0, &mjd);
  double pvh[2][3], pvb[2][3];
  eraEpv00(jd0 + mjd, ut / 24, pvh, pvb);
  double r = eraPm(pvh[0]);

  // Local hour angle from apparent solar time at Greenwich.
  double lha = ((ut + sun->equation_of_time / 60 - 12) * 15 - lon_west) * ERFA_DD2R;
  double phi = lat * ERFA_DD2R, dec = sun->declination * ERFA_DD2R;
  double sin_h = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(lha);
  double h = std::asin(sin_h);
  double sin_z = -std::cos(dec) * std::sin(lha) / std::cos(h);
  if (h * ERFA_DR2D < 5 || h * ERFA_DR2D > 75 || std::fabs(sin_z) < 0.5) return std::nullopt;

  // The lower limb as seen from the deck: parallax, semidiameter, then
  // the air's refraction, then the dip of the sea horizon below it.
  double hp = 8.794 / 3600 / r;
  double topocentric = h * ERFA_DR2D - hp * std::cos(h);
  double lower_limb = topocentric - 959.63 / 3600 / r;
  double refa, refb;
  eraRefco(pressure, temperature, 0.5, 0.55, &refa, &refb);
  double observed = 90 - ObservedZenith((90 - lower_limb) * ERFA_DD2R, refa, refb) * ERFA_DR2D;
  double hs = observed + 1.76 * std::sqrt(eye_m) / 60;

  MadeSight s;
  s.true_lon = lon_west;
  s.altitude = h * ERFA_DR2D;
  SightInputs& in = s.in;
  char gmt[16];
  std::snprintf(gmt, sizeof gmt, "%02d%02d%02d", gmt_seconds / 3600, gmt_seconds / 60 % 60, gmt_seconds % 60);
  in.TimeText = gmt;
  AlmanacEntryTexts t = EntryTexts(*printed.sun);
  in.DecDegText = t.dec_deg;
  in.DecMinText = t.dec_min;
  in.DecSouth = printed.sun->dec_south;
  in.EqtMinText = t.eqt_min;
  in.EqtSecText = t.eqt_sec;
  in.SunAhead = printed.sun->sun_ahead;
  in.SunBehind = !in.SunAhead;
  double lat_minutes = std::round(std::fabs(lat) * 600) / 10;  // the DR latitude to 0.1'
  in.LatDegText = std::to_string(static_cast<int>(lat_minutes / 60));
  in.LatMinText = Tenths(lat_minutes - 60 * std::floor(lat_minutes / 60));
  in.LatSouth = lat < 0;
  double hs_minutes = std::round(hs * 600) / 10;  // the sextant read to 0.1'
  in.HsDegText = std::to_string(static_cast<int>(hs_minutes / 60));
  in.HsMinText = Tenths(hs_minutes - 60 * std::floor(hs_minutes / 60));
  bool afternoon = std::sin(lha) > 0;
  in.Morning = !afternoon;
  in.Afternoon = afternoon;
  in.Corrections.eye = {eye_m, LengthUnit::Metres};
  in.Corrections.temperature_c = temperature;
  in.Corrections.pressure_hpa = pressure;
  in.Corrections.sun_distance_au = SunDistanceAu(date, ut);
  s.own = in;
  double own_minutes = std::round((h * ERFA_DR2D * 60 - 12) * 10) / 10;
  s.own.HsDegText = std::to_string(static_cast<int>(own_minutes / 60));
  s.own.HsMinText = Tenths(own_minutes - 60 * std::floor(own_minutes / 60));
  return s;
}

// Minutes of longitude between the worked and the true longitude.
std::optional<double> LongitudeError(const MadeSight& s, CorrectionMode mode, bool own = false) {
  SightInputs in = own ? s.own : s.in;
  in.Corrections.mode = mode;
  SightWork w;
  w.Pi = ComputePi();
  if (RunReduction(in, w) != ReductionFault::None) return std::nullopt;
  double printed = (w.LonDeg < 0 ? -w.LonDeg : w.LonDeg) + static_cast<double>(w.LonMin) / 60;
  if (w.Lon < 0) printed = -printed;
  return std::remainder(printed - s.true_lon, 360.0) * 60;
}

struct Band {
  double low, high;
  std::vector<double> book, full, own;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
double Worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

TEST(CorrectedSights, FullCorrectionsGiveTheLongitudeWithinTheSightsOwnRounding) {
  std::vector<Band> bands = {{5, 10, {}, {}, {}},  {10, 15, {}, {}, {}}, {15, 20, {}, {}, {}},
                             {20, 30, {}, {}, {}}, {30, 45, {}, {}, {}}, {45, 60, {}, {}, {}},
                             {60, 75, {}, {}, {}}};
  std::mt19937 random(1864);
  std::uniform_real_distribution<double> lat(-55, 55), lon(-179, 179), eye(1.5, 20), temperature(-5, 30),
      pressure(980, 1040);
  std::uniform_int_distribution<int> year(1850, 2100), month(1, 12), day(1, 28), seconds(0, 86399);
  int made = 0;
  while (made < 4000) {
    std::optional<MadeSight> s = Make({year(random), month(random), day(random)}, seconds(random), lat(random),
                                      lon(random), eye(random), temperature(random), pressure(random));
    if (!s) continue;
    std::optional<double> book = LongitudeError(*s, CorrectionMode::Book);
    std::optional<double> full = LongitudeError(*s, CorrectionMode::Full);
    std::optional<double> own = LongitudeError(*s, CorrectionMode::Book, true);
    ASSERT_TRUE(book && full && own) << s->in.TimeText;
    for (Band& b : bands) {
      if (s->altitude >= b.low && s->altitude < b.high) {
        b.book.push_back(std::fabs(*book));
        b.full.push_back(std::fabs(*full));
        b.own.push_back(std::fabs(*own));
      }
    }
    ++made;
  }
  // The last pair: the book on sights made for its own +12', the time
  // sight's rounding alone.
  std::printf("altitude   sights   book median  book worst   full median  full worst   +12' median  +12' worst\n");
  for (const Band& b : bands) {
    std::printf("%2.0f-%2.0f deg  %5zu   %9.2f   %9.2f    %9.2f   %9.2f    %9.2f   %9.2f\n", b.low, b.high,
                b.full.size(), Median(b.book), Worst(b.book), Median(b.full), Worst(b.full), Median(b.own),
                Worst(b.own));
  }
  for (const Band& b : bands) {
    ASSERT_GT(b.full.size(), 100u) << b.low;
    // Above 15°, where ERFA's refraction is good: the time sight's own
    // rounding (hs and the almanac's figures to 0.1', logs to five places).
    if (b.low >= 15) {
      EXPECT_LT(Median(b.full), 0.2) << b.low;
      EXPECT_LT(Worst(b.full), 0.8) << b.low;
      // As good as the book's on sights made for its own +12'.
      EXPECT_LT(Median(b.full), Median(b.own) + 0.05) << b.low;
    }
    // The fixed +12' is wrong by several minutes low down.
    EXPECT_GT(Median(b.book), Median(b.full)) << b.low;
  }
  EXPECT_GT(Median(bands[0].book), 5 * Median(bands[0].full));
  EXPECT_GT(Median(bands[0].book), Median(bands[5].book));
}

}  // namespace
