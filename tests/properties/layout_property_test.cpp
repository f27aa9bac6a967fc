#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "output/print_surface.h"
#include "tests/properties/sight_sample.h"
#include "tests/properties/worked_run.h"

namespace {

// Reads one printed line piece by piece and checks that each piece stands in
// its column of the worked form's column table. Columns count characters
// (the degree sign is two bytes but one column). A figure that prints wider
// than its two-digit (or three-digit) form moves everything after it on the
// line, up to the next tab, by its extra characters, and only extra digits or
// a minus sign may make it wider.
class LineReader {
 public:
  explicit LineReader(const std::string& line) {
    for (std::size_t i = 0; i < line.size();) {
      std::size_t n = 1;
      while (i + n < line.size() && (static_cast<unsigned char>(line[i + n]) & 0xC0) == 0x80) ++n;
      chars_.push_back(line.substr(i, n));
      i += n;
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
  ht.Figure(54, 2, 0);
  ht.Text(56, ":");
  ht.Figure(57, 2, 0);
  ht.Text(59, ":");
  ht.Figure(60, 2, 0);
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
  r[10].Figure(54, 2, 0);
  r[10].Text(56, ":");
  r[10].Figure(57, 2, 0);
  r[10].Text(59, ":");
  r[10].Figure(60, 2, 0);
  r[10].Text(62, in.Morning ? " A.M. = " : " P.M. = ");
  r[10].Figure(70, 2, 0);
  r[10].Text(72, ":");
  r[10].Figure(73, 2, 0);
  r[10].Text(75, ":");
  r[10].Figure(76, 2, 0);
  r[10].End();

  r[11].Text(1, "Longitude as time = GMT - LMT = ");
  r[11].Figure(33, 2, 0);
  r[11].Text(35, ":");
  r[11].Figure(36, 2, 0);
  r[11].Text(38, ":");
  r[11].Figure(39, 2, 0);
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

TEST(LayoutProperty, EveryPrintoutHasThirteenLinesInTheirColumns) {
  const auto sample = SightSample(kSampleSize);
  FailureLog failures;
  int printed = 0;
  for (const SightInputs& in : sample) {
    const WorkedRun run = Calculate(in);
    if (run.fault != ReductionFault::None) continue;
    ++printed;
    std::string why = CheckColumns(run.lines, in, run.record);
    if (!why.empty()) failures.Add([&] { return Describe(in) + "\n  " + why; });
  }
  EXPECT_EQ(failures.Count(), 0) << failures.Messages();
  EXPECT_GT(printed, static_cast<int>(kSampleSize / 3));
}

}  // namespace
