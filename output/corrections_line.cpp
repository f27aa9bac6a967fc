// SPDX-License-Identifier: MIT
#include "output/corrections_line.h"

#include <cmath>
#include <cstring>


namespace {

// Appends a fixed text.
char* Put(char* at, const char* text) {
  std::size_t n = std::strlen(text);
  std::memcpy(at, text, n);
  return at + n;
}

// A correction rounded half up to tenths with its sign, and the minutes
// mark: "+16.0'", "-3.7'", "+0.0'". Corrections in range are under 100'.
char* PutSigned(char* at, double minutes) {
  double tenths = std::floor(minutes * 10 + 0.5);  // RoundHalfUp(minutes, 10) in tenths
  *at++ = tenths < 0 ? '-' : '+';
  auto n = static_cast<long long>(std::fabs(tenths));
  char digits[24];
  int count = 0;
  for (long long whole = n / 10; whole > 0 || count == 0; whole /= 10) {
    digits[count++] = static_cast<char>('0' + whole % 10);
  }
  while (count > 0) *at++ = digits[--count];
  *at++ = '.';
  *at++ = static_cast<char>('0' + n % 10);
  *at++ = '\'';
  return at;
}

}  // namespace

int WriteCorrectionsLine(char* out, const AltitudeCorrections& c) {
  char* at = Put(out, "    dip ");
  at = PutSigned(at, c.dip);
  at = Put(at, "  R ");
  at = PutSigned(at, c.refraction);
  at = Put(at, "  SD ");
  at = PutSigned(at, c.semidiameter);
  if (c.semidiameter_assumed) at = Put(at, " (assumed)");
  at = Put(at, "  PA ");
  at = PutSigned(at, c.parallax);
  at = Put(at, "  total ");
  at = PutSigned(at, c.total);
  return static_cast<int>(at - out);
}

std::string CorrectionsLine(const AltitudeCorrections& c) {
  char text[kCorrectionsLineCells];
  return std::string(text, static_cast<std::size_t>(WriteCorrectionsLine(text, c)));
}
