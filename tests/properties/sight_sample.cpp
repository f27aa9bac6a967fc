// SPDX-License-Identifier: MIT
#include "tests/properties/sight_sample.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

namespace {

constexpr double kPi = 3.14159265358979323846;

class Typist {
 public:
  explicit Typist(std::uint64_t seed) : random_(seed) {}

  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

  // A whole number as typed into a box of `max_length` characters: plain,
  // with a leading zero, or nothing at all for 0.
  std::string Whole(int value, int max_length) {
    std::string plain = std::to_string(value);
    if (value == 0 && Chance(0.3)) return "";
    if (static_cast<int>(plain.size()) < max_length && value < 10 && Chance(0.3)) return "0" + plain;
    return plain;
  }

  // Minutes in tenths as typed into a four-character box: "59.9", "5",
  // "05", "5.0", "5.", ".5", and now and then hundredths ("5.55", ".25"),
  // which the box also holds.
  std::string Minutes(int tenths) {
    int whole = tenths / 10;
    int tenth = tenths % 10;
    if (tenth == 0) {
      switch (Int(0, 4)) {
        case 0: return Whole(whole, 4);
        case 1: return std::to_string(whole) + ".";
        case 2: return std::to_string(whole) + ".0";
        case 3: return whole < 10 ? "0" + std::to_string(whole) + ".0" : std::to_string(whole) + ".0";
        default: return std::to_string(whole);
      }
    }
    if (whole == 0 && Chance(0.3)) return "." + std::to_string(tenth);
    if (whole < 10 && Chance(0.2)) return std::to_string(whole) + "." + std::to_string(tenth) + std::to_string(Int(0, 9));
    if (whole < 10 && Chance(0.3)) return "0" + std::to_string(whole) + "." + std::to_string(tenth);
    return std::to_string(whole) + "." + std::to_string(tenth);
  }

 private:
  std::mt19937_64 random_;
};

void EnterAngle(Typist& t, double degrees, bool dms, std::string& deg, std::string& min, std::string& sec,
                int deg_length) {
  if (dms) {
    long total = std::lround(degrees * 3600);
    deg = t.Whole(static_cast<int>(total / 3600), deg_length);
    min = t.Whole(static_cast<int>(total / 60 % 60), 4);
    sec = t.Whole(static_cast<int>(total % 60), 2);
  } else {
    long tenths = std::lround(degrees * 600);
    deg = t.Whole(static_cast<int>(tenths / 600), deg_length);
    min = t.Minutes(static_cast<int>(tenths % 600));
    sec = "";  // the Calculate command empties the hidden seconds boxes
  }
}

SightInputs RandomSight(Typist& t, bool aimed) {
  SightInputs in;
  if (t.Chance(0.02)) {
    in.TimeText = "";
  } else {
    char time[8];
    std::snprintf(time, sizeof time, "%02d%02d%02d", t.Int(0, 23), t.Int(0, 59), t.Int(0, 59));
    in.TimeText = time;
  }
  in.DecDegText = t.Whole(t.Int(0, 23), 2);
  in.DecMinText = t.Minutes(t.Int(0, 599));
  in.DecSouth = t.Chance(0.5);

  int lat_degrees = t.Chance(0.01) ? 90 : t.Int(0, 89);
  in.LatDegText = t.Whole(lat_degrees, 2);
  // At 90 the minutes box is disabled but keeps what it held: mostly nothing,
  // now and then minutes typed before the degrees, which the rules flag but
  // let through.
  in.LatMinText = lat_degrees == 90 ? (t.Chance(0.7) ? t.Whole(0, 4) : t.Minutes(t.Int(1, 599)))
                                    : t.Minutes(t.Int(0, 599));
  in.LatSouth = t.Chance(0.5);

  in.DmsFormat = t.Chance(0.4);
  in.RoundToTable = t.Chance(0.4);
  in.Morning = t.Chance(0.5);
  in.Afternoon = !in.Morning;
  in.SunAhead = t.Chance(0.5);
  in.SunBehind = !in.SunAhead;
  in.EqtMinText = t.Whole(t.Int(0, 16), 4);
  in.EqtSecText = t.Whole(t.Int(0, 59), 4);

  static const char* const kKinds[] = {kIeOnTheArc, kIeOffTheArcValue, kIeOffTheArcReading};
  in.IeMode = kKinds[t.Int(0, 2)];
  // Index errors are mostly small; the boxes allow up to 9° 59.9'.
  double ie = t.Chance(0.9) ? t.Real(0, 0.1) : t.Real(0, 9.999);
  std::string ie_deg_text;
  EnterAngle(t, ie, in.DmsFormat, ie_deg_text, in.IeMinText, in.IeSecText, 1);
  in.IeDegText = ie_deg_text;

  double hs = t.Real(0, 145.99);
  if (aimed) {
    // The Sun's true altitude at a random hour angle, less the corrections
    // the reduction will add back, gives an hs that has a solution.
    double dec = (std::stod("0" + in.DecDegText) + std::stod("0" + in.DecMinText) / 60) * (in.DecSouth ? -1 : 1);
    double lat = (lat_degrees + (lat_degrees == 90 ? 0 : std::stod("0" + in.LatMinText) / 60)) * (in.LatSouth ? -1 : 1);
    double hour_angle = t.Real(0, 180) * kPi / 180;
    double sin_h = std::sin(lat * kPi / 180) * std::sin(dec * kPi / 180) +
                   std::cos(lat * kPi / 180) * std::cos(dec * kPi / 180) * std::cos(hour_angle);
    double ho = std::asin(std::fmax(-1.0, std::fmin(1.0, sin_h))) * 180 / kPi;
    // The index error and +12' as the reduction will apply them, roughly:
    // an "on the arc" error is subtracted, the others are added.
    double ic = in.IeMode == std::string(kIeOnTheArc) ? -ie : ie;
    if (in.IeMode == std::string(kIeOffTheArcReading)) ic = std::floor(ie) - (ie - std::floor(ie));
    hs = ho - ic - 0.2;
    if (hs < 0 || hs >= 146) hs = t.Real(0, 90);
  }
  std::string hs_deg_text;
  EnterAngle(t, hs, in.DmsFormat, hs_deg_text, in.HsMinText, in.HsSecText, 3);
  in.HsDegText = hs_deg_text;
  return in;
}

}  // namespace

std::vector<SightInputs> SightSample(std::size_t count) {
  Typist typist(0x7153'6e61'7669'6761);
  std::vector<SightInputs> sample;
  sample.reserve(count);
  for (std::size_t i = 0; i < count; ++i) sample.push_back(RandomSight(typist, i % 2 == 0));
  return sample;
}
