// SPDX-License-Identifier: MIT
#include "cli/sight_result.h"

#include <cmath>

#include "cli/log_comparison.h"
#include "core/reduction.h"
#include "core/text_value.h"
#include "output/number_format.h"
#include "output/worked_sight.h"

namespace {

// Degrees of longitude, 0 to 180 under "000": three digits.
void AppendThree(std::string& out, std::int16_t v) {
  if (v < 0 || v > 999) {
    out += FormatPattern(v, "000");
    return;
  }
  out += static_cast<char>('0' + v / 100);
  out += static_cast<char>('0' + v / 10 % 10);
  out += static_cast<char>('0' + v % 10);
}

// A whole number from 0 to 99 under "00" is its two digits, whatever the
// width it is stored in; any other value goes through FormatPattern. A
// logbook prints a million of these, and this is most of them.
bool TwoDigits(double v, char* at) {
  if (!(v >= 0 && v <= 99 && v == static_cast<int>(v))) return false;
  int n = static_cast<int>(v);
  at[0] = static_cast<char>('0' + n / 10);
  at[1] = static_cast<char>('0' + n % 10);
  return true;
}
void AppendTwo(std::string& out, std::int16_t v) {
  char two[2];
  if (TwoDigits(v, two)) return out.append(two, 2), void();
  out += FormatPattern(v, "00");
}
void AppendTwo(std::string& out, float v) {
  char two[2];
  if (TwoDigits(v, two)) return out.append(two, 2), void();
  out += FormatPattern(v, "00");
}

// Hours, minutes and seconds, each under "00", each at the width it is
// stored in, written over what `out` held; `tail` follows.
template <typename H, typename M, typename S>
void SetClock(std::string& out, H h, M m, S s, std::string_view tail = {}) {
  char clock[24] = {0, 0, ':', 0, 0, ':'};
  std::size_t size = 8 + tail.size();
  if (TwoDigits(h, clock) && TwoDigits(m, clock + 3) && TwoDigits(s, clock + 6) && size <= sizeof clock) {
    tail.copy(clock + 8, tail.size());
    out.clear();
    out.append(clock, size);
    return;
  }
  out.clear();
  AppendTwo(out, h);
  out += ':';
  AppendTwo(out, m);
  out += ':';
  AppendTwo(out, s);
  out += tail;
}

// Minutes of longitude under "00.0". The reduction rounds them to tenths in
// a single, so each is the single nearest some k / 10, and its digits are
// those of k; anything else goes through FormatPattern.
void AppendTenths(std::string& out, float minutes) {
  double tenths = std::floor(static_cast<double>(minutes) * 10 + 0.5);
  if (tenths >= 0 && tenths <= 999 && static_cast<float>(tenths / 10) == minutes) {
    int k = static_cast<int>(tenths);
    char text[4] = {static_cast<char>('0' + k / 100), static_cast<char>('0' + k / 10 % 10), '.',
                    static_cast<char>('0' + k % 10)};
    out.append(text, 4);
    return;
  }
  out += FormatPattern(minutes, "00.0");
}

}  // namespace

void SightWorker::Work(const BuiltSight& sight, bool lines, SightResult& result) {
  result.dec = sight.dec_used;
  result.eqt = sight.eqt_used;
  result.apparent_time.clear();
  result.lmt.clear();
  result.lon_time.clear();
  result.lon.clear();
  result.ho.clear();
  result.correction.clear();
  result.lines.clear();
  result.civil_date = sight.civil_date;
  result.gmt_used = sight.gmt_used;
  result.lon_minus_logged.clear();
  result.warning.clear();
  result.fault = sight.refusal;
  if (!sight.refusal.empty()) return;

  SightWork w{};
  w.Pi = ComputePi();
  ReductionFault fault = RunReduction(sight.inputs, w);
  if (fault != ReductionFault::None) {
    result.fault = FaultReason(fault);
    return;
  }
  const SightInputs& in = sight.inputs;
  // The same figures under the same patterns as the worked sight's lines 9,
  // 11, 12 and 13; the 24-hour hours as the form adds them, in 16 bits.
  SetClock(result.apparent_time, w.ApparentH, w.ApparentM, w.ApparentS, in.Afternoon ? " P.M." : " A.M.");
  auto lmt_hours = static_cast<std::int16_t>(in.Afternoon ? w.LmtH + 12 : w.LmtH);
  SetClock(result.lmt, lmt_hours, w.LmtM, w.LmtS);
  SetClock(result.lon_time, w.LonTH, w.LonTM, w.LonTS);
  result.lon.clear();
  AppendThree(result.lon, static_cast<std::int16_t>(w.LonDeg < 0 ? -w.LonDeg : w.LonDeg));
  result.lon += "°";
  AppendTenths(result.lon, w.LonMin);
  result.lon += w.Lon >= 0 ? "'W" : "'E";
  // Ho as the form's line 3 shows it, its sign in front of the degrees.
  if (w.HoMinutes < 0 && (w.HoDeg != 0 || w.HoMin != 0)) result.ho += '-';
  result.ho += FormatPattern(static_cast<std::int16_t>(std::abs(w.HoDeg)), "0");
  result.ho += ' ';
  result.ho += FormatPattern(w.HoMin, in.RoundToTable ? "00" : "00.0");
  double total = RoundHalfUp(w.Corrections.total, 10);
  if (total >= 0) result.correction += '+';
  result.correction += FormatPattern(total, "0.0");
  if (w.Corrections.low_altitude) result.warning = kLowAltitudeWarning;
  CompareWithLog(sight, w, result);
  if (lines) {
    DisplayMarovel(w, in, surface_);
    result.lines = surface_.Lines();
  }
}
