#include "cli/sight_result.h"

#include "core/reduction.h"
#include "output/number_format.h"
#include "output/worked_sight.h"

namespace {

// Degrees of longitude, 0 to 180 under "000": three digits.
std::string Three(std::int16_t v) {
  if (v < 0 || v > 999) return FormatPattern(v, "000");
  return {static_cast<char>('0' + v / 100), static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

// A whole number from 0 to 99 under "00" is its two digits, whatever the
// width it is stored in; any other value goes through FormatPattern. A
// logbook prints a million of these, and this is most of them.
std::string Two(double v, std::string (*format)(double)) {
  if (v >= 0 && v <= 99 && v == static_cast<int>(v)) {
    int n = static_cast<int>(v);
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  }
  return format(v);
}
std::string Two(std::int16_t v) {
  return Two(v, [](double x) { return FormatPattern(static_cast<std::int16_t>(x), "00"); });
}
std::string Two(float v) {
  return Two(v, [](double x) { return FormatPattern(static_cast<float>(x), "00"); });
}

// Hours, minutes and seconds, each under "00", each at the width it is stored in.
std::string Clock(const std::string& h, const std::string& m, const std::string& s) {
  std::string clock;
  clock.reserve(h.size() + m.size() + s.size() + 2);
  clock += h;
  clock += ':';
  clock += m;
  clock += ':';
  clock += s;
  return clock;
}

}  // namespace

void SightWorker::Work(const BuiltSight& sight, bool lines, SightResult& result) {
  result.dec = sight.dec_used;
  result.eqt = sight.eqt_used;
  result.apparent_time.clear();
  result.lmt.clear();
  result.lon_time.clear();
  result.lon.clear();
  result.lines.clear();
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
  result.apparent_time = Clock(Two(w.ApparentH), Two(w.ApparentM), Two(w.ApparentS)) + (in.Afternoon ? " P.M." : " A.M.");
  auto lmt_hours = static_cast<std::int16_t>(in.Afternoon ? w.LmtH + 12 : w.LmtH);
  result.lmt = Clock(Two(lmt_hours), Two(w.LmtM), Two(w.LmtS));
  result.lon_time = Clock(Two(w.LonTH), Two(w.LonTM), Two(w.LonTS));
  result.lon = Three(static_cast<std::int16_t>(w.LonDeg < 0 ? -w.LonDeg : w.LonDeg));
  result.lon += "°";
  result.lon += FormatPattern(w.LonMin, "00.0");
  result.lon += w.Lon >= 0 ? "'W" : "'E";
  if (lines) {
    DisplayMarovel(w, in, surface_);
    result.lines = surface_.Lines();
  }
}
