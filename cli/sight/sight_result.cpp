// SPDX-License-Identifier: MIT
#include "cli/sight/sight_result.h"

#include "cli/sight/log_comparison.h"
#include "core/reduction.h"
#include "core/text_value.h"
#include "output/noon_sight.h"
#include "output/number_format.h"
#include "output/worked_sight.h"
#include "position/time_sight_line.h"

namespace {

constexpr DigitPattern kOneDigit = {.integer_digits = 1};               // "0"
constexpr DigitPattern kTwoDigits = {.integer_digits = 2};              // "00"
constexpr DigitPattern kThreeDigits = {.integer_digits = 3};            // "000"
constexpr DigitPattern kTenths = {.integer_digits = 2, .decimals = 1};  // "00.0"
constexpr DigitPattern kSignedTenths = {.integer_digits = 1, .decimals = 1};  // "0.0"

// The width a figure of the record is stored in.
StoredWidth WidthOf(std::int16_t) { return StoredWidth::Int16; }
StoredWidth WidthOf(float) { return StoredWidth::Single; }
StoredWidth WidthOf(double) { return StoredWidth::Double; }

// A column's figures and words gathered in cells, to be set into its string
// at once: appended piece by piece, the six columns of figures of every row
// cost a million-row logbook some 20 ms more of its 2 s.
struct ColumnCells {
  static constexpr int kCells = 3 * kFigureCells;
  char text[kCells];
  int at = 0;
  bool fits = true;  // false once a piece would not fit

  template <typename T>
  void Figure(T value, DigitPattern pattern) {
    const int written = at <= kCells - kFigureCells ? WritePattern(text + at, value, WidthOf(value), pattern) : -1;
    if (written < 0) fits = false;
    else at += written;
  }
  void Words(std::string_view words) {
    if (words.size() > static_cast<std::size_t>(kCells - at)) {
      fits = false;
      return;
    }
    for (char c : words) text[at++] = c;
  }
};

// The same column appended to its string piece by piece, however wide.
struct ColumnString {
  std::string& out;

  template <typename T>
  void Figure(T value, DigitPattern pattern) {
    AppendPattern(out, value, WidthOf(value), pattern);
  }
  void Words(std::string_view words) { out += words; }
};

// Sets `out` to the column that `write` makes, given cells or the string.
template <typename Write>
void SetColumn(std::string& out, Write write) {
  ColumnCells cells;
  write(cells);
  if (cells.fits) {
    out.assign(cells.text, static_cast<std::size_t>(cells.at));
    return;
  }
  // A figure too wide for the cells, as no sight in the boxes' ranges has.
  out.clear();
  ColumnString appended{out};
  write(appended);
}

// Hours, minutes and seconds, each under "00".
template <typename H, typename M, typename S>
void SetClock(std::string& out, H hours, M minutes, S seconds) {
  SetColumn(out, [&](auto& column) {
    column.Figure(hours, kTwoDigits);
    column.Words(":");
    column.Figure(minutes, kTwoDigits);
    column.Words(":");
    column.Figure(seconds, kTwoDigits);
  });
}

}  // namespace

void SightWorker::Work(const BuiltSight& sight, bool with_lines, SightResult& result) {
  result.dec = sight.dec_used;
  result.eqt = sight.eqt_used;
  result.apparent_time.clear();
  result.lmt.clear();
  result.lon_time.clear();
  result.lon.clear();
  result.ho.clear();
  result.correction.clear();
  result.azimuth.clear();
  result.lon_per_lat.clear();
  result.warning.clear();
  result.lines.clear();
  result.civil_date = sight.civil_date;
  result.gmt_used = sight.gmt_used;
  result.lon_minus_logged.clear();
  result.line.reset();
  result.lat.clear();
  result.fix_sight.reset();
  result.fault = sight.refusal;
  if (!sight.refusal.empty()) return;
  if (sight.noon) return WorkNoon(sight, with_lines, result);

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
  SetClock(result.apparent_time, w.ApparentH, w.ApparentM, w.ApparentS);
  result.apparent_time += in.Afternoon ? " P.M." : " A.M.";
  const auto lmt_hours = static_cast<std::int16_t>(in.Afternoon ? w.LmtH + 12 : w.LmtH);
  SetClock(result.lmt, lmt_hours, w.LmtM, w.LmtS);
  SetClock(result.lon_time, w.LonTH, w.LonTM, w.LonTS);
  SetColumn(result.lon, [&](auto& column) {
    column.Figure(static_cast<std::int16_t>(w.LonDeg < 0 ? -w.LonDeg : w.LonDeg), kThreeDigits);
    column.Words("°");
    column.Figure(w.LonMin, kTenths);
    column.Words(w.Lon >= 0 ? "'W" : "'E");
  });
  // Ho as the form's line 3 shows it, its sign in front of the degrees.
  SetColumn(result.ho, [&](auto& column) {
    if (w.HoMinutes < 0 && (w.HoDeg != 0 || w.HoMin != 0)) column.Words("-");
    column.Figure(static_cast<std::int16_t>(std::abs(w.HoDeg)), kOneDigit);
    column.Words(" ");
    column.Figure(w.HoMin, in.RoundToTable ? kTwoDigits : kTenths);
  });
  const double total = RoundHalfUp(w.Corrections.total, 10);
  SetColumn(result.correction, [&](auto& column) {
    if (total >= 0) column.Words("+");
    column.Figure(total, kSignedTenths);
  });
  if (w.Corrections.low_altitude) result.warning = kLowAltitudeWarning;
  CompareWithLog(sight, w, result);
  // The line of position through the worked longitude; its warning joins
  // any the log's longitude gave.
  SumnerLine line = SumnerLineOf(in, w);
  result.azimuth = BearingFigure(line.azimuth.true_bearing);
  result.lon_per_lat = Fixed(line.line.lon_per_lat, 2);
  if (!line.warning.empty()) {
    if (!result.warning.empty()) result.warning += "; ";
    result.warning += line.warning;
  }
  result.line = line.line;
  result.fix_sight = TimeSightForFix(FiguresOf(in, w), w.Lat);
  if (with_lines) {
    DisplayMarovel(w, in, surface_);
    result.lines = surface_.Lines();
  }
}

void SightWorker::WorkNoon(const BuiltSight& sight, bool with_lines, SightResult& result) {
  NoonWork w;
  std::string why = WorkNoonLatitude({sight.inputs, sight.bearing}, w);
  if (!why.empty()) {
    result.fault = why;
    return;
  }
  // The latitude as the form's last line prints it.
  result.lat = ChartLatitude((w.lat_north ? 1.0 : -1.0) * static_cast<double>(w.lat_tenths) / 600);
  if (w.altitude.Corrections.low_altitude) result.warning = kLowAltitudeWarning;
  result.fix_sight = NoonForFix(w);
  if (with_lines) {
    DisplayNoonSight(w, surface_);
    result.lines = surface_.Lines();
  }
}
