// SPDX-License-Identifier: MIT
#include "tests/properties/checks/worked_sight_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "core/reduction_fault.h"
#include "core/text_value.h"
#include "core/utf8.h"
#include "tests/properties/checks/entry_values.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double degrees) { return degrees * kPi / 180; }
double Deg(double radians) { return radians * 180 / kPi; }

// Reads one printed line piece by piece and checks that each piece stands in
// its column of the worked form's column table. Columns count characters
// (the degree sign is two bytes but one column). A figure that prints wider
// than its two-digit (or three-digit) form moves everything after it on the
// line, up to the next tab, by its extra characters, and only extra digits or
// a minus sign may make it wider.
class LineReader {
 public:
  explicit LineReader(const std::string& line) {
    for (std::size_t i = 0, end; i < line.size(); i = end) {
      end = CharacterEnd(line, i);
      chars_.push_back(line.substr(i, end - i));
    }
  }

  // A fixed text; `column` 0 means right after the piece before.
  void Text(int column, std::string_view text) {
    At(column, text);
    std::size_t start = cursor_;
    for (int i = 0; i < ColumnCount(text); ++i) Next();
    if (ok_ && Joined(start, cursor_) != text) Fail("\"" + std::string(text) + "\" expected");
  }

  // A figure under a pattern of `digits` whole digits and `decimals` decimals.
  void Figure(int column, int digits, int decimals) {
    At(column, "figure");
    std::size_t start = cursor_;
    if (Peek() == "-") Next();
    int whole = 0;
    while (IsDigit(Peek())) Next(), ++whole;
    if (whole < digits) return Fail("figure with too few digits");
    if (decimals > 0) {
      if (Peek() != ".") return Fail("figure without its point");
      Next();
      for (int i = 0; i < decimals; ++i) {
        if (!IsDigit(Peek())) return Fail("figure with too few decimals");
        Next();
      }
    }
    int nominal = digits + (decimals > 0 ? decimals + 1 : 0);
    shift_ += static_cast<int>(cursor_ - start) - nominal;
  }

  // A clock reading, HH:MM:SS, its hours at `column`.
  void Clock(int column) {
    Figure(column, 2, 0);
    Text(column + 2, ":");
    Figure(column + 3, 2, 0);
    Text(column + 5, ":");
    Figure(column + 6, 2, 0);
  }

  // A tabular log: its point in column 35 and its last digit in column 40.
  void Log() {
    std::size_t start = cursor_;
    while (Peek() == " ") Next();
    if (Peek() == "-") Next();
    while (IsDigit(Peek())) Next();
    if (cursor_ + 1 != 35) return Fail("log point not in column 35");
    if (start + 1 > 34) return Fail("no space before the log");
    if (Peek() != ".") return Fail("log without its point");
    Next();
    for (int i = 0; i < 5; ++i) {
      if (!IsDigit(Peek())) return Fail("log with too few decimals");
      Next();
    }
  }

  // A plain number: its sign cell at `column` (0: right after the piece
  // before), digits with at most one point, then one space.
  void Plain(int column) {
    At(column, "plain number");
    if (Peek() != " " && Peek() != "-") return Fail("plain number without its sign cell");
    Next();
    int digits = 0;
    bool point = false;
    while (IsDigit(Peek()) || (Peek() == "." && !point)) {
      if (Peek() == ".") point = true;
      else ++digits;
      Next();
    }
    if (digits == 0) return Fail("plain number without digits");
    if (Peek() != " ") return Fail("plain number without its trailing space");
    Next();
  }

  // A tab: spaces up to `column`, and the pieces after it stand where the
  // column table says, whatever came before.
  void Tab(int column) {
    while (ok_ && static_cast<int>(cursor_) + 1 < column) {
      if (Peek() != " ") return Fail("text where a tab leaves spaces");
      Next();
    }
    if (static_cast<int>(cursor_) + 1 != column) return Fail("tab column already passed");
    shift_ = 0;
  }

  void End() {
    if (ok_ && cursor_ != chars_.size()) Fail("more text at the end of the line");
  }

  bool Ok() const { return ok_; }
  const std::string& Why() const { return why_; }

 private:
  static bool IsDigit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
  std::string Peek() const { return ok_ && cursor_ < chars_.size() ? chars_[cursor_] : std::string(); }
  void Next() {
    if (cursor_ < chars_.size()) ++cursor_;
    else Fail("line ends too early");
  }
  std::string Joined(std::size_t from, std::size_t to) const {
    std::string s;
    for (std::size_t i = from; i < to; ++i) s += chars_[i];
    return s;
  }
  void At(int column, std::string_view what) {
    if (ok_ && column > 0 && static_cast<int>(cursor_) + 1 != column + shift_)
      Fail(std::string(what) + " at column " + std::to_string(cursor_ + 1) + ", not " +
           std::to_string(column + shift_));
  }
  void Fail(const std::string& why) {
    if (!ok_) return;
    ok_ = false;
    why_ = why + " (column " + std::to_string(cursor_ + 1) + ")";
  }

  std::vector<std::string> chars_;
  std::size_t cursor_ = 0;
  int shift_ = 0;
  bool ok_ = true;
  std::string why_;
};

// The same spherical triangle solved directly, with no tables:
// cos t = (sin Ho - sin L sin d) / (cos L cos d).
double CosHourAngle(double ho, double lat, double dec) {
  return (std::sin(Rad(ho)) - std::sin(Rad(lat)) * std::sin(Rad(dec))) / (std::cos(Rad(lat)) * std::cos(Rad(dec)));
}

// The hour angle t in degrees, or NaN where the Sun never has that altitude.
double HourAngle(double ho, double lat, double dec) {
  double c = CosHourAngle(ho, lat, dec);
  return std::fabs(c) <= 1 ? Deg(std::acos(c)) : std::nan("");
}

// The reduction takes the polar distance to the minutes the worked form
// shows: to tenths, or with table values to whole minutes. The triangle it
// solves has a declination up to half that step away from the entered one.
double PolarDistanceStep(bool table) { return (table ? 1.0 : 0.1) / 60; }

// Five-place logs. Each of the four tabular logs is rounded to five decimals,
// off by at most 0.5e-5; their sum by 2e-5, and hT, half of it, by 1e-5.
// (hT keeps exactly the six decimals of that half.) So sin(t/2) is known only
// within a factor of 10^(±1e-5), a relative error of ln(10)·1e-5, and t/2
// within about tan(t/2)·ln(10)·1e-5 radians, a bound that grows without limit
// as t nears 180°. Rather than that first-order form, the bound is the exact
// effect of the factor on the arcsine, which stays finite (at most the way up
// to 90°) where tan(t/2) blows up.
double LogBoundOnHourAngle(double t) {
  const double factor = std::pow(10.0, 1e-5) * (1 + 1e-12);
  double half = Rad(t / 2);
  double s = std::sin(half);
  double high = std::asin(std::min(1.0, s * factor));
  double low = std::asin(s / factor);
  return 2 * Deg(std::max(high - half, half - low));
}

struct LongitudeBound {
  bool edge = false;  // the bound cannot be given: the nearby triangle has no solution
  double degrees = 0;
};

// How far the printed longitude may lie from the direct solution, in degrees
// of longitude (an error in t moves the longitude by the same arc):
//   polar distance rounding   the spread of t over declinations within half
//                             a step (0.05', or 0.5' with table values);
//                             near the meridian or the lower transit t
//                             changes fast with d, and where that nearby
//                             triangle has no solution the case is an edge;
//   five-place logs           LogBoundOnHourAngle, taken at each of those t;
//   table values              the half hour angle to whole minutes: 0.5' of
//                             t/2, 1' of t;
//   apparent time             whole seconds: 0.5 s of time, 7.5" of arc;
//   local mean time           the apparent time enters with whole seconds and
//                             the equation of time has whole seconds, so its
//                             split rounds away only float noise;
//   longitude in time         five decimals of an hour: 0.5e-5 h, 0.27" of arc;
//   longitude in arc          minutes to tenths: 0.05', from a minutes value
//                             first narrowed to single (60 · 2^-24 at most).
LongitudeBound Bound(const EntryValues& e, bool table) {
  const double ho = e.ho_minutes / 60;
  const double step = PolarDistanceStep(table) / 2;
  const double t = HourAngle(ho, e.lat, e.dec);
  LongitudeBound bound;
  double spread = 0;
  double logs = 0;
  for (double shift : {-step, 0.0, step}) {
    double nearby = HourAngle(ho, e.lat, e.dec + shift);
    if (std::isnan(nearby)) {
      bound.edge = true;
      return bound;
    }
    spread = std::max(spread, std::fabs(nearby - t));
    logs = std::max(logs, LogBoundOnHourAngle(nearby));
  }
  bound.degrees = spread + logs + (table ? 1.0 / 60 : 0) + 0.5 * 15 / 3600 + 1e-7 + 0.5e-5 * 15 +
                  (0.05 + 60.0 / (1 << 24)) / 60 + 1e-9;
  return bound;
}

// The longitude of the direct solution, GMT - LMT in arc, positive west,
// with local mean time from the entered equation of time; not yet brought
// into ±180.
double DirectLongitude(const EntryValues& e, bool morning) {
  double t = HourAngle(e.ho_minutes / 60, e.lat, e.dec);
  double apparent = morning ? 12 - t / 15 : 12 + t / 15;  // 24-hour clock
  return (e.gmt_seconds / 3600 - (apparent + e.eqt_signed_seconds / 3600)) * 15;
}

// Brought once into ±180 the short way round, as the form does.
double WrappedOnce(double lon) {
  if (std::fabs(lon) <= 180) return lon;
  return (360 - std::fabs(lon)) * (lon > 0 ? -1 : 1);
}

// A number as printed: digits with at most one point, a "-" in front when
// it stands right before a digit or a point (the "-" of " -> " is no sign).
struct Number {
  std::string text;
  bool negative = false;
  double value = 0;
};

bool IsDigitAt(std::string_view s, std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

std::vector<Number> Numbers(std::string_view s) {
  std::vector<Number> numbers;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t start = i;
    const bool negative = s[i] == '-' && (IsDigitAt(s, i + 1) || (i + 1 < s.size() && s[i + 1] == '.' && IsDigitAt(s, i + 2)));
    if (negative) ++i;
    if (!IsDigitAt(s, i) && !(s[i] == '.' && IsDigitAt(s, i + 1))) {
      i = start + 1;
      continue;
    }
    while (IsDigitAt(s, i)) ++i;
    if (i < s.size() && s[i] == '.' && IsDigitAt(s, i + 1)) {
      ++i;
      while (IsDigitAt(s, i)) ++i;
    }
    Number n;
    n.text = std::string(s.substr(start, i - start));
    n.negative = negative;
    n.value = std::strtod(n.text.c_str(), nullptr);
    numbers.push_back(n);
  }
  return numbers;
}

// The numbers of a line after its label, or none when the label is missing.
std::vector<Number> NumbersAfter(const std::string& line, std::string_view label) {
  std::size_t at = line.find(label);
  if (at == std::string::npos) return {};
  return Numbers(std::string_view(line).substr(at + label.size()));
}

// A printed number in units of its last place of `decimals` decimals, read
// digit by digit, so that sums of logs compare exactly.
bool Units(const Number& n, int decimals, long long& units) {
  std::string_view t = n.text;
  if (n.negative) t.remove_prefix(1);
  long long whole = 0;
  std::size_t i = 0;
  for (; i < t.size() && t[i] != '.'; ++i) whole = whole * 10 + (t[i] - '0');
  int places = 0;
  long long fraction = 0;
  if (i < t.size()) {
    for (++i; i < t.size(); ++i, ++places) fraction = fraction * 10 + (t[i] - '0');
  }
  if (places > decimals || i - places > 16) return false;
  for (; places < decimals; ++places) fraction *= 10;
  long long scale = 1;
  for (int k = 0; k < decimals; ++k) scale *= 10;
  units = whole * scale + fraction;
  if (n.negative) units = -units;
  return true;
}

// The reduction's own conversions: (x × pi) / 180 with pi = 4 arctan 1, and
// a common log as ln y / ln 10.
double Radians(double degrees) { return (degrees * (4 * std::atan(1.0))) / 180; }
double CommonLog(double y) { return std::log(y) / std::log(10.0); }

std::string Text(double x) {
  std::ostringstream os;
  os.precision(12);
  os << x;
  return os.str();
}

// A failure message: the line, what is wrong, and the line as printed.
struct Report {
  const std::vector<std::string>& lines;
  std::string operator()(int line, const std::string& what) const {
    return "line " + std::to_string(line) + ": " + what + "\n  |" + lines[static_cast<std::size_t>(line - 1)] + "|";
  }
};

// An angle printed as degrees (whole part by floor, so signed) and minutes.
double FloorAngleMinutes(const Number& degrees, const Number& minutes) { return degrees.value * 60 + minutes.value; }

// A time printed as hours (signed) and minutes and seconds.
bool TimeFields(const std::vector<Number>& n, std::size_t at, double& seconds) {
  const double m = n[at + 1].value;
  const double s = n[at + 2].value;
  if (n[at + 1].negative || n[at + 2].negative || !(m < 60) || !(s < 60)) return false;
  seconds = n[at].value * 3600 + m * 60 + s;
  return true;
}

// A tabular log holds its value to five decimals, rounded half up: within
// half a unit of the fifth place (a truncated log lies up to a whole unit off).
bool LogAgrees(const Number& printed, double exact) {
  long long units = 0;
  return Units(printed, 5, units) && std::isfinite(exact) &&
         std::fabs(static_cast<double>(units) / 1e5 - exact) <= 0.5e-5 + 1e-9;
}

}  // namespace

// The column table of the worked form, line by line; `off` and `on` are the
// positions without and with table values.
std::string CheckColumns(const std::vector<std::string>& lines, const SightInputs& in, const SightWork& w) {
  if (lines.size() != 13) return std::to_string(lines.size()) + " lines";
  const bool on = in.RoundToTable;
  const int min_decimals = on ? 0 : 1;
  std::vector<LineReader> r(lines.begin(), lines.end());

  r[0].Tab(12);
  r[0].Text(12, "LONGITUDE BY TIME SIGHT OF THE LOWER LIMB OF THE SUN USING LOG-TRIG TABLE");
  r[1].Tab(32);
  r[1].Text(32, "Table Value");

  r[2].Text(1, "Ho (hs + IC + 12') = ");
  r[2].Figure(22, 2, 0);
  r[2].Text(24, "°");
  r[2].Figure(25, 2, min_decimals);
  r[2].Text(on ? 27 : 29, "'");

  struct AngleLine {
    const char* label;
    int degrees;
    const char* arrow_off;
    const char* arrow_on;
  };
  const AngleLine angle_lines[] = {
      {"Latitude = ", 12, "' -> ", "' -> "},
      {"Polar distance = ", 18, "' -> ", "' -> "},
      {"Half sum = ", 12, "' ->        ", "' ->          "},
      {"Remainder = ", 13, "' ->       ", "' ->         "},
  };
  for (int i = 0; i < 4; ++i) {
    const AngleLine& a = angle_lines[i];
    LineReader& line = r[3 + i];
    line.Text(1, a.label);
    line.Figure(a.degrees, 2, 0);
    line.Text(a.degrees + 2, "°");
    line.Figure(a.degrees + 3, 2, min_decimals);
    line.Text(a.degrees + (on ? 5 : 7), on ? a.arrow_on : a.arrow_off);
    line.Log();
    line.End();
  }
  r[7].Text(1, "Sum of logs (table values) = ");
  r[7].Log();
  r[7].End();

  LineReader& ht = r[8];
  ht.Text(1, "hT (sum of logs/2; drop tens) = ");
  ht.Plain(33);
  ht.Text(0, " ->");
  ht.Tab(47);
  ht.Text(47, "Time = ");
  ht.Clock(54);
  ht.Text(62, in.Morning ? " A.M." : " P.M.");
  if (on) {
    ht.Text(67, "(from table value ");
    ht.Figure(85, 1, 5);
    ht.Text(0, ")");
  }
  ht.End();

  r[9].Tab(48);
  r[9].Text(48, "EqT = ");
  r[9].Tab(56);
  r[9].Text(56, in.SunAhead ? "-" : "+");
  r[9].Figure(57, 2, 0);
  r[9].Text(59, ":");
  r[9].Figure(60, 2, 0);
  r[9].End();

  r[10].Tab(48);
  r[10].Text(48, "LMT = ");
  r[10].Clock(54);
  r[10].Text(62, in.Morning ? " A.M. = " : " P.M. = ");
  r[10].Clock(70);
  r[10].End();

  r[11].Text(1, "Longitude as time = GMT - LMT = ");
  r[11].Clock(33);
  r[11].Text(41, " = ");
  r[11].Plain(44);
  r[11].Text(0, "hours");
  r[11].End();

  r[12].Text(1, "Longitude = ");
  r[12].Figure(13, 3, 0);
  r[12].Text(16, "°");
  r[12].Figure(17, 2, 1);
  r[12].Text(21, "'");
  r[12].Text(22, w.Lon >= 0 ? "W" : "E");
  r[12].End();

  for (std::size_t i = 0; i < r.size(); ++i)
    if (!r[i].Ok()) return "line " + std::to_string(i + 1) + ": " + r[i].Why() + "\n  |" + lines[i] + "|";
  return "";
}


std::string CheckFigures(const std::vector<std::string>& lines, const SightInputs& in) {
  if (lines.size() != 13) return std::to_string(lines.size()) + " lines";
  const Report fail{lines};
  const EntryValues e = ReadEntries(in);
  const bool on = in.RoundToTable;
  // The display minutes: tenths, or whole minutes with table values.
  const double half_step = (on ? 1.0 : 0.1) / 2 + 1e-6;
  auto differs = [](const char* what, double printed, double want) {
    return std::string(what) + " prints " + Text(printed) + ", the entries give " + Text(want);
  };

  // Observed altitude: its sign stands before the degrees, which are whole
  // toward zero, so that -00°30.0' is half a degree below the horizon.
  const auto ho = NumbersAfter(lines[2], "Ho (hs + IC + 12') = ");
  if (ho.size() != 2) return fail(3, "not two figures");
  if (!(ho[1].value < 60)) return fail(3, "minutes of 60 or more, not carried into the degrees");
  const double ho_printed = (ho[0].negative ? -1 : 1) * (std::fabs(ho[0].value) * 60 + ho[1].value);
  if (!(std::fabs(ho_printed - e.ho_minutes) <= half_step)) return fail(3, differs("Ho", ho_printed, e.ho_minutes));

  // The four angle lines, each with its log.
  std::vector<Number> angle[4];
  const char* const labels[] = {"Latitude = ", "Polar distance = ", "Half sum = ", "Remainder = "};
  for (int i = 0; i < 4; ++i) {
    angle[i] = NumbersAfter(lines[static_cast<std::size_t>(3 + i)], labels[i]);
    if (angle[i].size() != 3) return fail(4 + i, "not three figures");
    if (angle[i][1].negative || !(angle[i][1].value < 60))
      return fail(4 + i, "minutes of 60 or more, not carried into the degrees");
  }
  const double lat_printed = FloorAngleMinutes(angle[0][0], angle[0][1]);
  if (!(std::fabs(lat_printed - e.lat_typed_minutes) <= half_step))
    return fail(4, differs("the latitude", lat_printed, e.lat_typed_minutes));
  const double p_printed = FloorAngleMinutes(angle[1][0], angle[1][1]);
  if (!(std::fabs(p_printed - (90 - e.dec) * 60) <= half_step))
    return fail(5, differs("the polar distance", p_printed, (90 - e.dec) * 60));
  // From here on the polar distance carries only the minutes printed.
  const double p = angle[1][1].value / 60 + angle[1][0].value;
  const double s = ((p * 60 + e.ho_minutes) + e.lat * 60) / 2 / 60;
  const double r = s - e.ho_minutes / 60;
  const double s_printed = FloorAngleMinutes(angle[2][0], angle[2][1]);
  if (!(std::fabs(s_printed - s * 60) <= half_step)) return fail(6, differs("the half sum", s_printed, s * 60));
  const double r_printed = FloorAngleMinutes(angle[3][0], angle[3][1]);
  if (!(std::fabs(r_printed - r * 60) <= half_step)) return fail(7, differs("the remainder", r_printed, r * 60));

  const double exact_logs[] = {10 - CommonLog(std::cos(Radians(e.lat))), 10 - CommonLog(std::sin(Radians(p))),
                               10 + CommonLog(std::cos(Radians(s))), 10 + CommonLog(std::sin(Radians(r)))};
  long long sum = 0;
  for (int i = 0; i < 4; ++i) {
    if (!LogAgrees(angle[i][2], exact_logs[i]))
      return fail(4 + i, "the log " + angle[i][2].text + " is not " + Text(exact_logs[i]) + " to five decimals");
    long long units = 0;
    Units(angle[i][2], 5, units);
    sum += units;
  }
  const auto sum_line = NumbersAfter(lines[7], "Sum of logs (table values) = ");
  long long sum_printed = 0;
  if (sum_line.size() != 1 || !Units(sum_line[0], 5, sum_printed)) return fail(8, "no sum of five-decimal logs");
  if (sum_printed != sum) return fail(8, "the sum of the four logs above is " + std::to_string(sum) + " units");

  // hT is half the sum with one ten dropped; half of exactly 20 is the Sun
  // at its lower transit, half an hour angle of 90°, and keeps its ten.
  const auto ht_line = NumbersAfter(lines[8], "hT (sum of logs/2; drop tens) = ");
  if (ht_line.size() != (on ? 5u : 4u)) return fail(9, "not " + std::to_string(on ? 5 : 4) + " figures");
  long long ht = 0;
  if (!Units(ht_line[0], 6, ht)) return fail(9, "hT has more than six decimals");
  long long want_ht = sum * 5;  // half the sum, in millionths
  if (want_ht > 20'000'000) return fail(9, "the sum is beyond 40: no sun sinks that low, yet it is printed");
  if (want_ht == 20'000'000) {
    want_ht = 10'000'000;
  } else {
    while (want_ht >= 10'000'000) want_ht -= 10'000'000;
  }
  if (ht != want_ht) return fail(9, "hT is not half the sum with the tens dropped: " + std::to_string(want_ht) + " millionths");

  // The half hour angle from hT; with table values to whole minutes, where
  // a value a hair from half a minute may go either way.
  const double u = std::pow(10.0, static_cast<double>(ht) / 1e6 - 10);
  if (!(u <= 1)) return fail(9, "hT above 10 has no half hour angle");
  const double half_t = std::asin(u) * 180 / (4 * std::atan(1.0));
  std::vector<double> candidates;
  for (double f : {1 - 1e-12, 1.0, 1 + 1e-12}) {
    double c = half_t * f;
    if (on) c = std::floor(c) + std::floor((c - std::floor(c)) * 60 + 0.5) / 60;
    candidates.push_back(c);
  }
  double apparent = 0;
  if (!TimeFields(ht_line, 1, apparent)) return fail(9, "the apparent time has minutes or seconds beyond 59");
  // Apparent time on the 12-hour clock: before noon by the hour angle in the
  // morning, after it in the afternoon.
  auto apparent_of = [&](double c) { return (in.Morning ? 12 - 2 * c / 15 : 2 * c / 15) * 3600; };
  bool time_agrees = false;
  bool table_agrees = !on;
  for (double c : candidates) {
    time_agrees = time_agrees || std::fabs(apparent - apparent_of(c)) <= 0.5 + 1e-6;
    if (on) table_agrees = table_agrees || LogAgrees(ht_line[4], 10 + CommonLog(std::sin(Radians(c))));
  }
  if (!time_agrees) return fail(9, differs("the apparent time (s)", apparent, apparent_of(candidates[1])));
  if (!table_agrees) return fail(9, "the table value is not the log sine of the half hour angle in whole minutes");

  // The equation of time as typed, with the sign of its option.
  const std::size_t eqt_at = lines[9].find("EqT = ");
  if (eqt_at == std::string::npos) return fail(10, "no \"EqT = \"");
  const std::size_t sign_at = lines[9].find_first_not_of(' ', eqt_at + 6);
  if (sign_at == std::string::npos || lines[9][sign_at] != (in.SunAhead ? '-' : '+'))
    return fail(10, in.SunAhead ? "the Sun is ahead: the sign is \"-\"" : "the Sun is behind: the sign is \"+\"");
  const auto eqt = Numbers(std::string_view(lines[9]).substr(sign_at + 1));
  if (eqt.size() != 2 || eqt[0].value != e.eqt_minutes || eqt[1].value != e.eqt_seconds)
    return fail(10, "not the equation of time as typed");

  // Mean time is the printed apparent time (whole seconds) with the
  // equation of time; the 24-hour form is 12 hours on in the afternoon.
  const auto lmt = NumbersAfter(lines[10], "LMT = ");
  double lmt_seconds = 0;
  double lmt24_seconds = 0;
  if (lmt.size() != 6 || !TimeFields(lmt, 0, lmt_seconds) || !TimeFields(lmt, 3, lmt24_seconds))
    return fail(11, "not two times of hours, minutes and seconds");
  if (lmt_seconds != apparent + e.eqt_signed_seconds)
    return fail(11, differs("LMT (s)", lmt_seconds, apparent + e.eqt_signed_seconds));
  if (lmt24_seconds != lmt_seconds + (in.Afternoon ? 12 * 3600 : 0))
    return fail(11, "the 24-hour form is not the 12-hour form of this sight");

  // Longitude in time, GMT - LMT: the split carries no sign below one hour,
  // the plain number always does.
  const auto lon_time = NumbersAfter(lines[11], "Longitude as time = GMT - LMT = ");
  if (lon_time.size() != 4) return fail(12, "not four figures");
  const double want_lon_seconds = e.gmt_seconds - lmt24_seconds;
  double split = 0;
  if (!TimeFields(lon_time, 0, split)) return fail(12, "minutes or seconds beyond 59");
  split = std::fabs(lon_time[0].value) * 3600 + lon_time[1].value * 60 + lon_time[2].value;
  if (split != std::fabs(want_lon_seconds)) return fail(12, differs("GMT - LMT (s)", split, want_lon_seconds));
  if (std::fabs(want_lon_seconds) >= 3600 && lon_time[0].negative != (want_lon_seconds < 0))
    return fail(12, "the hours have the wrong sign");
  if (!(std::fabs(lon_time[3].value - want_lon_seconds / 3600) <= 0.5e-5 + 1e-9))
    return fail(12, differs("the longitude in hours", lon_time[3].value, want_lon_seconds / 3600));

  // Longitude in arc from the printed hours, to tenths of a minute (from a
  // minutes value first narrowed to single), named from its sign.
  const auto lon = NumbersAfter(lines[12], "Longitude = ");
  if (lon.size() != 2 || lon[0].negative || lon[1].negative || !(lon[1].value < 60) || lines[12].empty())
    return fail(13, "not degrees and minutes");
  const double arc = WrappedOnce(lon_time[3].value * 15);
  const double magnitude = lon[0].value + lon[1].value / 60;
  if (!(std::fabs(magnitude - std::fabs(arc)) <= (0.05 + 1e-5) / 60))
    return fail(13, differs("the longitude", magnitude, std::fabs(arc)));
  if (lines[12].back() != (arc >= 0 ? 'W' : 'E'))
    return fail(13, std::string("a longitude of ") + Text(arc) + " hours × 15 is named " + (arc >= 0 ? "W" : "E"));
  return "";
}

LongitudeCheck CheckLongitude(const std::vector<std::string>& lines, const SightInputs& in) {
  LongitudeCheck check;
  const auto lon = lines.size() == 13 ? NumbersAfter(lines[12], "Longitude = ") : std::vector<Number>{};
  const char name = lon.size() == 2 ? lines[12].back() : '?';
  if (name != 'W' && name != 'E') {
    check.failure = "no longitude with its name";
    return check;
  }
  const double magnitude = lon[0].value + lon[1].value / 60;
  check.printed = name == 'W' ? magnitude : -magnitude;

  const EntryValues e = ReadEntries(in);
  // At the pole every hour angle gives the same altitude: no longitude.
  LongitudeBound bound = std::fabs(e.lat) >= 90 ? LongitudeBound{true, 0} : Bound(e, in.RoundToTable);
  check.edge = bound.edge;
  check.bound = bound.degrees;
  if (check.edge) return check;
  const double direct = DirectLongitude(e, in.Morning);
  check.direct = WrappedOnce(direct);
  check.off = std::fabs(std::remainder(check.printed - direct, 360.0));
  std::ostringstream os;
  os.precision(10);
  if (!(check.off <= check.bound)) {
    os << "printed " << check.printed << ", direct " << check.direct << ", off by " << check.off
       << " beyond the bound " << check.bound;
  } else if (e.eqt_minutes <= 16 && e.eqt_seconds <= 59 && !(std::fabs(check.printed) <= 180)) {
    os << "printed " << check.printed << ", beyond 180 with the equation of time in its range";
  } else if (std::fabs(check.direct) > check.bound && std::fabs(std::fabs(check.direct) - 180) > check.bound &&
             (name == 'W') != (check.direct > 0)) {
    // Only near 0 and 180 may the name go either way.
    os << "named " << name << ", but the direct solution " << check.direct << " lies "
       << (check.direct > 0 ? 'W' : 'E');
  }
  check.failure = os.str();
  return check;
}

// A refused sight must have no solution: the direct formula gives |cos t| > 1
// (the Sun never has that altitude there) or t = 0 (on the meridian), the
// latitude is beyond (or at) the pole, or a value is out of range (an
// altitude of 90° or more, an equation of time of thousands of hours). Near
// the edges the reduction works a slightly different triangle with
// five-place logs, so a band is allowed on either side of |cos t| = 1:
//   the rounded polar distance: the reduction's triangle has a declination
//   up to half a step away, so cos t is taken at d - step/2, d and d + step/2
//   (cos t changes by about (cos t · tan d - tan L) · step/2 there), and an
//   extremum of cos t inside the step may exceed its ends by half their
//   second difference;
//   at the lower transit sin²(t/2) = (1 - cos t)/2 is known to a factor of
//   10^(±2e-5) (half the log sum to 1e-5 is sin(t/2) to 10^(±1e-5)), so
//   cos t within 2 · (1 - 10^(-2e-5)) of -1 may be refused;
//   with table values a half hour angle under 0.5' rounds to 0°00' and is
//   refused: cos t within 1 - cos(1') of 1.
// Conversely every sight that the reduction prints has a solution within
// the same band.
std::string CheckRefusal(ReductionFault fault, const SightInputs& in) {
  const EntryValues e = ReadEntries(in);
  const double ho = e.ho_minutes / 60;
  // The whole degrees of the longitude in arc are kept in 16 bits, and an
  // equation of time of thousands of hours (flagged, not held, by its box)
  // takes them past that: such a sight may be refused, need not be.
  const bool eqt_too_large = std::fabs(e.eqt_signed_seconds) / 3600 * 15 > 30000;
  const bool out_of_range = !(std::fabs(ho) < 90) || !(std::fabs(e.dec) < 90) || !(std::fabs(e.lat) <= 90) ||
                            !e.known_ie_kind || in.Morning == in.Afternoon || in.SunAhead == in.SunBehind;
  const bool pole = std::fabs(e.lat) == 90;
  const double c = CosHourAngle(ho, e.lat, e.dec);
  const double step = PolarDistanceStep(in.RoundToTable) / 2;
  const double below = CosHourAngle(ho, e.lat, e.dec - step);
  const double above = CosHourAngle(ho, e.lat, e.dec + step);
  const double bend = std::fabs(below - 2 * c + above) / 2 + 1e-12;
  const double highest = std::max({below, c, above}) + bend;
  const double lowest = std::min({below, c, above}) - bend;
  const double meridian_band = in.RoundToTable ? 1 - std::cos(Radians(1.0 / 60)) : 0;
  const double transit_band = 2 * (1 - std::pow(10.0, -2e-5)) * (1 + 1e-6);
  const bool near_meridian = highest >= 1 - meridian_band;
  const bool near_transit = lowest <= -1 + transit_band;
  std::ostringstream os;
  os.precision(10);
  if (fault != ReductionFault::None) {
    if (!(out_of_range || eqt_too_large || pole || near_meridian || near_transit))
      os << "refused (" << FaultReason(fault) << ") with cos t = " << c;
  } else {
    const bool solvable = lowest <= 1 + meridian_band && highest >= -1 - transit_band;
    if (out_of_range || !(pole || solvable)) os << "printed with cos t = " << c;
  }
  return os.str();
}
