// SPDX-License-Identifier: MIT
#include "check/figure_agreement.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Finer than any figure the form prints, coarser than the noise of binary
// fractions.
constexpr double kSame = 1e-7;

// What interpolation may leave out: a log 1 in its fifth decimal, a time
// 1 s, and the longitude the 15" of arc that 1 s of time makes, with the
// half tenth of its rounding.
constexpr double kLogPlace = 1e-5;
constexpr double kSecond = 1;
constexpr double kHourSecond = 1.0 / 3600;
constexpr double kLongitudeOfOneSecond = 0.25 + 0.05;

struct Tally {
  Agreement worst = Agreement::Agrees;
  void Add(Agreement a) { worst = std::max(worst, a); }
};

Agreement Within(double yours, double worked, double interpolation) {
  double d = std::abs(yours - worked);
  if (!(d <= kSame)) {
    if (d <= interpolation + kSame) return Agreement::WithinInterpolation;
    return Agreement::Differs;
  }
  return Agreement::Agrees;
}

void Figure(Tally& t, const std::optional<double>& yours, const std::optional<double>& worked, double interpolation) {
  if (!yours) return;
  if (!worked) return t.Add(Agreement::Differs);
  t.Add(Within(*yours, *worked, interpolation));
}

// A time whose sign neither the student nor the form wrote is compared by
// its size; EqT may be written without its sign, as a column headed "-" is.
void SignedTime(Tally& t, const LineFigures& yours, const LineFigures& worked, bool sign_optional) {
  if (!yours.time) return;
  if (!worked.time) return t.Add(Agreement::Differs);
  bool by_size = !yours.time_signed && (sign_optional || !worked.time_signed);
  double w = by_size ? std::abs(*worked.time) : *worked.time;
  double y = by_size ? std::abs(*yours.time) : *yours.time;
  t.Add(Within(y, w, kSecond));
}

}  // namespace

Agreement CompareLine(FormLine line, const LineFigures& yours, const LineFigures& worked) {
  Tally t;
  if (yours.mark != 0 && yours.mark != worked.mark) t.Add(Agreement::Differs);
  switch (line) {
    case FormLine::Time:
      Figure(t, yours.time, worked.time, kSecond);
      break;
    case FormLine::EqT:
      SignedTime(t, yours, worked, true);
      break;
    case FormLine::Lmt:
      if (yours.either_clock && yours.time && worked.time && worked.time24) {
        Agreement twelve = Within(*yours.time, *worked.time, kSecond);
        Agreement day = Within(*yours.time, *worked.time24, kSecond);
        t.Add(std::min(twelve, day));
      } else {
        Figure(t, yours.time, worked.time, kSecond);
      }
      Figure(t, yours.time24, worked.time24, kSecond);
      break;
    case FormLine::LongitudeAsTime:
      SignedTime(t, yours, worked, false);
      Figure(t, yours.hours, worked.hours, kHourSecond);
      break;
    case FormLine::Longitude:
      Figure(t, yours.angle, worked.angle, kLongitudeOfOneSecond);
      break;
    default:
      Figure(t, yours.angle, worked.angle, 0);
      Figure(t, yours.log, worked.log, kLogPlace);
      if (yours.no_log && worked.log) t.Add(Agreement::Differs);
      break;
  }
  return t.worst;
}

std::string_view InterpolationNote(FormLine line) {
  switch (line) {
    case FormLine::Time:
    case FormLine::EqT:
    case FormLine::Lmt:
    case FormLine::LongitudeAsTime:
      return USER_TEXT("FigureAgreement", "within 1 s, as interpolation in the tables allows");
    case FormLine::Longitude:
      return USER_TEXT("FigureAgreement",
                       "within the 15\" of arc that 1 s of time makes, as interpolation in the tables allows");
    default:
      break;
  }
  return USER_TEXT("FigureAgreement", "within 1 in the last place of the log, as interpolation in the tables allows");
}
