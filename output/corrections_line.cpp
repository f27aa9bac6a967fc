// SPDX-License-Identifier: MIT
#include "output/corrections_line.h"

#include <cmath>
#include <cstring>

#include "core/text_value.h"
#include "output/number_format.h"

namespace {

// Appends a fixed text.
char* Put(char* at, const char* text) {
  std::size_t n = std::strlen(text);
  std::memcpy(at, text, n);
  return at + n;
}

// A correction rounded half up to tenths with its sign, and the minutes
// mark: "+16.0'", "-3.7'", "+0.0'".
char* PutSigned(char* at, double minutes) {
  double tenths = RoundHalfUp(minutes, 10);
  *at++ = tenths < 0 ? '-' : '+';
  int n = WritePattern(at, std::fabs(tenths), StoredWidth::Double, {1, 1});
  at += n > 0 ? n : 0;  // every correction in range fits its cells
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
