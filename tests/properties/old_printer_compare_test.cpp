// TEMPORARY: the printer as it stood before the printout was taken apart
// into moves, against the new one, over the property sample and random
// records. Removed once the new printer has matched it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

#include "core/reduction.h"
#include "core/text_value.h"
#include "output/print_surface.h"
#include "output/worked_sight.h"
#include "output/decimal_digits.h"
#include "tests/properties/sight_sample.h"

namespace old_printer {



namespace {

struct Pattern {
  int integer_digits = 0;  // least number of whole digits
  int decimals = 0;        // exact number of decimals
};

// Only the lengths on each side of the point count: "00.0" gives 2 whole digits and 1 decimal,
// "0.00000" gives 1 and 5. Without a point, as in "00", substr takes the whole pattern and there
// are no decimals.
Pattern ParsePattern(std::string_view pattern) {
  Pattern p;
  auto point = pattern.find('.');
  p.integer_digits = static_cast<int>(pattern.substr(0, point).size());
  p.decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  return p;
}

// Writes a rounded decimal with at least `integer_digits` whole digits and
// exactly `decimals` decimals.
std::string FixedText(bool negative, const DecimalDigits& number, int integer_digits, int decimals) {
  // `point` counts the digits before the decimal point and is negative when zeros follow the point
  // first, as in 0.05, where it is -1. Such numbers, and zero with no digits, have no whole digits
  // of their own and get only padding.
  const int whole = number.count == 0 ? 0 : std::max(number.point, 0);
  const int padding = std::max(integer_digits - whole, 0);
  const int sign = negative ? 1 : 0;
  // The text starts as all zeros at its exact final length, so padding is just skipped over. The
  // writes through `out` are unchecked, so this sum must change together with them: 7.5 with 2
  // whole digits and 1 decimal takes 1 + 1 + 2 = 4 characters, "07.5".
  std::string text(static_cast<std::size_t>(sign + padding + whole + (decimals > 0 ? decimals + 1 : 0)), '0');
  char* out = text.data();
  if (negative) *out++ = '-';
  out += padding;
  for (int i = 0; i < whole; ++i) *out++ = number.DigitAt(i);
  if (decimals > 0) {
    *out++ = '.';
    // The index may lie before the first stored digit or past the last, so this relies on DigitAt
    // answering '0' there. For 0.05 to two decimals it asks for positions -1 and 0.
    for (int i = 0; i < decimals; ++i) *out++ = number.DigitAt(number.point + i);
  }
  return text;
}

// Rounds twice: first to the digits the stored type can hold, then to the decimals of the pattern.
// 0.49999999999999994 at 15 digits becomes 0.5, so the second step sees an exact half. The sign is
// settled before rounding, so -0.04 under "00.0" keeps its minus and prints -00.0.
std::string PatternText(double magnitude_source, bool negative, int significant, std::string_view pattern) {
  Pattern p = ParsePattern(pattern);
  DecimalDigits number = RoundToDecimals(SignificantDigits(std::fabs(magnitude_source), significant), p.decimals);
  return FixedText(negative, number, p.integer_digits, p.decimals);
}

}  // namespace

// Seventeen digits are more than a 16-bit value can have, so the first rounding leaves it
// unchanged. The value widens to double before its sign is dropped, so -32768 does not overflow.
std::string FormatPattern(std::int16_t value, std::string_view pattern) {
  return PatternText(value, value < 0, 17, pattern);
}

// A single holds about seven significant digits; the float widens to double
// exactly, and only then is it taken to seven digits.
std::string FormatPattern(float value, std::string_view pattern) {
  // 0.1f widens to about 0.10000000149; seven digits bring it back to 0.1 before the pattern is
  // applied.
  return PatternText(static_cast<double>(value), value < 0, 7, pattern);
}

// Fifteen digits hide the noise of binary arithmetic: 0.1 + 0.2, held as 0.30000000000000004, is
// formatted as 0.3.
std::string FormatPattern(double value, std::string_view pattern) {
  return PatternText(value, value < 0, 15, pattern);
}

// The first character is a minus or a space and the last is a space, so 12.5 gives " 12.5 " and
// -0.25 gives "-.25 ".
std::string PlainNumberText(double value) {
  DecimalDigits number = SignificantDigits(std::fabs(value), 15);
  std::string text(1, value < 0 ? '-' : ' ');
  // Zero has no digits, so the loops below would leave only blanks and signs; it gets its 0 here.
  if (number.count == 0) {
    text += "0 ";
    return text;
  }
  // No "0" before the point below 1: .5, not 0.5.
  for (int i = 0; i < number.point; ++i) text.push_back(number.DigitAt(i));
  if (number.count > number.point) {
    text.push_back('.');
    // From a negative point, the zeros after the point come first.
    for (int i = number.point; i < number.count; ++i) text.push_back(number.DigitAt(i));
  }
  text.push_back(' ');
  return text;
}



namespace {

// Holds references, not copies, so a figure read after step 36 sees the hour that step has changed
// in the record.
struct Source {
  SightWork& w;
  const SightInputs& in;
};

// A figure with the width it is stored in, which decides its digits.
struct Figure {
  enum Width { Int16, Single, Double } width;
  double value;
};
// A 16-bit integer or a float converts to double exactly, so FigureText can narrow it back later
// without loss.
Figure Int16(std::int16_t v) { return {Figure::Int16, static_cast<double>(v)}; }
Figure Single(float v) { return {Figure::Single, static_cast<double>(v)}; }
Figure Double(double v) { return {Figure::Double, v}; }

// The cast back to the stored width picks the FormatPattern overload, and with it 17, 7 or 15
// digits. Passing the double straight on would print a float's widening noise as if it were real
// digits.
std::string FigureText(Figure f, std::string_view pattern) {
  switch (f.width) {
    case Figure::Int16:
      return FormatPattern(static_cast<std::int16_t>(f.value), pattern);
    case Figure::Single:
      return FormatPattern(static_cast<float>(f.value), pattern);
    case Figure::Double:
      break;
  }
  return FormatPattern(f.value, pattern);
}

using FigureOf = Figure (*)(const Source&);
using TextOf = std::string (*)(const Source&);

enum class When { Always, Off, On, Morning, Afternoon, SunBehind, SunAhead };

// The flags are tested one by one: Morning does not imply the absence of Afternoon here, so
// exactly one of each pair must be set for the printout to carry one A.M. or P.M. and one sign.
bool Holds(When when, const SightInputs& in) {
  switch (when) {
    case When::Always: return true;
    case When::Off: return !in.RoundToTable;
    case When::On: return in.RoundToTable;
    case When::Morning: return in.Morning;
    case When::Afternoon: return in.Afternoon;
    case When::SunBehind: return in.SunBehind;
    case When::SunAhead: return in.SunAhead;
  }
  return false;
}

enum class Piece { Text, Tab, LogTab, Under, Plain, Computed, AddTwelveToLmtH };

// A tagged record: the makers below fill only the fields their piece uses, and the function
// pointers of the rest stay null. The texts and patterns are views, so they must outlive the
// layout, as string literals do.
struct LayoutItem {
  Piece piece;
  std::string_view text = {};
  int column = 0;
  FigureOf figure = nullptr;
  std::string_view pattern = {};
  TextOf computed = nullptr;
};

LayoutItem Text(std::string_view text) { return {.piece = Piece::Text, .text = text}; }
LayoutItem Tab(int column) { return {.piece = Piece::Tab, .column = column}; }
// Logs of 10 or more have one more whole digit; starting them a column
// earlier keeps every point of the log column in one column.
LayoutItem LogTab(FigureOf log) { return {.piece = Piece::LogTab, .figure = log}; }
// Takes a function rather than a value, because the layout is built once and the figure must be
// read from the current record at the moment it is printed.
LayoutItem Under(FigureOf figure, std::string_view pattern) {
  return {.piece = Piece::Under, .figure = figure, .pattern = pattern};
}
// Has no pattern: the value goes to the surface as a number, not as a text formatted here.
LayoutItem Plain(FigureOf figure) { return {.piece = Piece::Plain, .figure = figure}; }
LayoutItem Computed(TextOf text) { return {.piece = Piece::Computed, .computed = text}; }
LayoutItem AddTwelveToLmtH() { return {.piece = Piece::AddTwelveToLmtH}; }
const LayoutItem kDegreeSign = Text("°");

// The steps print in their order in the layout. One printed line may span several steps, and
// `ending` says whether the next step continues it.
struct LayoutStep {
  int step;
  When when;
  std::vector<LayoutItem> items;
  Ending ending;
};

// Ho below the horizon keeps its sign even when its whole degrees are 0.
std::string ObservedAltitudeDegrees(const Source& s) {
  // The sign is taken from HoMinutes because a whole degree of 0 cannot carry one: HoDeg 0 with
  // HoMin 30 below the horizon gives "-00". The degrees are made positive first, so the minus is
  // written just once.
  bool below = s.w.HoMinutes < 0 && (s.w.HoDeg != 0 || s.w.HoMin != 0);
  std::int16_t degrees = static_cast<std::int16_t>(std::abs(s.w.HoDeg));
  std::string text;
  if (below) text.push_back('-');
  text += FormatPattern(degrees, "00");
  return text;
}

// The latitude line shows the typed entries; with table values the minutes
// are whole, and 60 of them carry into the degrees.
bool LatitudeMinutesCarry(const Source& s) {
  // Halves round up, so 59.5 becomes 60 and carries while 59.4 becomes 59 and does not. Comparing
  // for equality is sound because floor yields a whole number.
  return s.in.RoundToTable && std::floor(TextValue(s.in.LatMinText) + 0.5) == 60.0;
}
// Typed as 41 degrees 59.7 minutes, the latitude prints as 42 and 00 with table values, and as 41
// and 59.7 without.
Figure LatitudeDegrees(const Source& s) {
  return Double(TextValue(s.in.LatDegText) + (LatitudeMinutesCarry(s) ? 1 : 0));
}
// Must round exactly as LatitudeMinutesCarry does; otherwise the line could show 60 minutes, or
// raise the degrees without clearing the minutes.
Figure WholeLatitudeMinutes(const Source& s) {
  return Double(LatitudeMinutesCarry(s) ? 0.0 : std::floor(TextValue(s.in.LatMinText) + 0.5));
}

// Step 39 prints the degrees without a sign, so this letter alone carries the direction. A
// longitude of exactly 0 is named W.
std::string LongitudeName(const Source& s) { return s.w.Lon >= 0 ? "W" : "E"; }

// The worked sight, statement by statement, in the order of a hand reduction.
const std::vector<LayoutStep>& WorkedSightLayout() {
  using S = const Source&;
  // Built on the first call and shared afterwards. With RoundToTable off, step 28 is skipped and
  // no step from 24 to 32 ends the line. The Tab(48) of step 29 then follows text begun at column
  // 47, so the break before EqT rests on how the surface treats a tab to a column already passed.
  static const std::vector<LayoutStep> layout = {
      {1, When::Always, {Tab(12), Text("LONGITUDE BY TIME SIGHT OF THE LOWER LIMB OF THE SUN USING LOG-TRIG TABLE")}, EndLine},
      {2, When::Always, {Tab(32), Text("Table Value")}, EndLine},
      {3, When::Always, {Text("Ho (hs + IC + 12') = "), Computed(ObservedAltitudeDegrees), kDegreeSign}, StayOnLine},
      {4, When::Off, {Under([](S s) { return Double(s.w.HoMin); }, "00.0"), Text("'")}, EndLine},
      {5, When::On, {Under([](S s) { return Double(s.w.HoMin); }, "00"), Text("'")}, EndLine},
      {6, When::Always, {Text("Latitude = "), Under(LatitudeDegrees, "00"), kDegreeSign}, StayOnLine},
      {7, When::Off, {Under([](S s) { return Double(TextValue(s.in.LatMinText)); }, "00.0"), Text("' -> ")}, StayOnLine},
      {8, When::On, {Under(WholeLatitudeMinutes, "00"), Text("' -> ")}, StayOnLine},
      {9, When::Always, {LogTab([](S s) { return Double(s.w.LogSecL); }), Under([](S s) { return Double(s.w.LogSecL); }, "0.00000")}, EndLine},
      {10, When::Always, {Text("Polar distance = "), Under([](S s) { return Int16(s.w.PDeg); }, "00"), kDegreeSign}, StayOnLine},
      {11, When::Off, {Under([](S s) { return Double(s.w.PMin); }, "00.0"), Text("' -> ")}, StayOnLine},
      {12, When::On, {Under([](S s) { return Double(s.w.PMin); }, "00"), Text("' -> ")}, StayOnLine},
      {13, When::Always, {LogTab([](S s) { return Double(s.w.LogCscP); }), Under([](S s) { return Double(s.w.LogCscP); }, "0.00000")}, EndLine},
      {14, When::Always, {Text("Half sum = "), Under([](S s) { return Int16(s.w.SDeg); }, "00"), kDegreeSign}, StayOnLine},
      {15, When::Off, {Under([](S s) { return Double(s.w.SMin); }, "00.0"), Text("' ->        ")}, StayOnLine},
      {16, When::On, {Under([](S s) { return Double(s.w.SMin); }, "00"), Text("' ->          ")}, StayOnLine},
      {17, When::Always, {LogTab([](S s) { return Double(s.w.LogCosS); }), Under([](S s) { return Double(s.w.LogCosS); }, "0.00000")}, EndLine},
      {18, When::Always, {Text("Remainder = "), Under([](S s) { return Int16(s.w.RDeg); }, "00"), kDegreeSign}, StayOnLine},
      {19, When::Off, {Under([](S s) { return Double(s.w.RMin); }, "00.0"), Text("' ->       ")}, StayOnLine},
      {20, When::On, {Under([](S s) { return Double(s.w.RMin); }, "00"), Text("' ->         ")}, StayOnLine},
      {21, When::Always, {LogTab([](S s) { return Double(s.w.LogSinR); }), Under([](S s) { return Double(s.w.LogSinR); }, "0.00000")}, EndLine},
      {22, When::Always, {Text("Sum of logs (table values) = ")}, StayOnLine},
      {23, When::Always, {LogTab([](S s) { return Double(s.w.SumLogs); }), Under([](S s) { return Double(s.w.SumLogs); }, "0.00000")}, EndLine},
      {24, When::Always, {Text("hT (sum of logs/2; drop tens) = ")}, StayOnLine},
      {25, When::Always, {Tab(33), Plain([](S s) { return Double(s.w.HT); }), Text(" ->"), Tab(47), Text("Time = "),
                          Under([](S s) { return Int16(s.w.ApparentH); }, "00"), Text(":"),
                          Under([](S s) { return Single(s.w.ApparentM); }, "00"), Text(":"),
                          Under([](S s) { return Single(s.w.ApparentS); }, "00")}, StayOnLine},
      {26, When::Morning, {Text(" A.M.")}, StayOnLine},
      {27, When::Afternoon, {Text(" P.M.")}, StayOnLine},
      {28, When::On, {Text("(from table value "), Under([](S s) { return Double(s.w.TableLog); }, "0.00000"), Text(")")}, EndLine},
      {29, When::Always, {Tab(48), Text("EqT = ")}, StayOnLine},
      {30, When::Always, {Tab(56)}, StayOnLine},
      {31, When::SunBehind, {Text("+")}, StayOnLine},
      {32, When::SunAhead, {Text("-")}, StayOnLine},
      {33, When::Always, {Under([](S s) { return Double(TextValue(s.in.EqtMinText)); }, "00"), Text(":"),
                          Under([](S s) { return Double(TextValue(s.in.EqtSecText)); }, "00")}, EndLine},
      {34, When::Always, {Tab(48), Text("LMT = "), Under([](S s) { return Int16(s.w.LmtH); }, "00"), Text(":"),
                          Under([](S s) { return Int16(s.w.LmtM); }, "00"), Text(":"),
                          Under([](S s) { return Single(s.w.LmtS); }, "00")}, StayOnLine},
      {35, When::Morning, {Text(" A.M. = ")}, StayOnLine},
      {36, When::Afternoon, {AddTwelveToLmtH(), Text(" P.M. = ")}, StayOnLine},
      {37, When::Always, {Under([](S s) { return Int16(s.w.LmtH); }, "00"), Text(":"),
                          Under([](S s) { return Int16(s.w.LmtM); }, "00"), Text(":"),
                          Under([](S s) { return Single(s.w.LmtS); }, "00")}, EndLine},
      {38, When::Always, {Text("Longitude as time = GMT - LMT = "), Under([](S s) { return Int16(s.w.LonTH); }, "00"), Text(":"),
                          Under([](S s) { return Single(s.w.LonTM); }, "00"), Text(":"),
                          Under([](S s) { return Single(s.w.LonTS); }, "00"), Text(" = "),
                          Plain([](S s) { return Double(s.w.LonTime); }), Text("hours")}, EndLine},
      {39, When::Always, {Text("Longitude = "),
                          Under([](S s) { return Int16(static_cast<std::int16_t>(std::abs(s.w.LonDeg))); }, "000"),
                          kDegreeSign, Under([](S s) { return Single(s.w.LonMin); }, "00.0"), Text("'")}, StayOnLine},
      {40, When::Always, {Computed(LongitudeName)}, EndLine},
  };
  return layout;
}

}  // namespace

// Needs a record that a successful reduction has filled. Each step that applies is gathered into
// one statement and printed with a single call. With Afternoon set, the caller's record is
// changed.
void DisplayMarovel(SightWork& w, const SightInputs& in, PrintSurface& surface) {
  surface.Clear();
  surface.SetTop(kWorkedSightTopTwips);
  surface.SetFontName(kWorkedSightFont);

  const Source source{w, in};
  // Both arrays are indexed by `count` without a check, so no step may produce more than 16 items;
  // the longest, step 25, produces 10.
  std::array<PrintItem, 16> statement;
  // Each text sits at the index of its item and is not touched again until the statement is
  // printed, so an item that only refers to it stays valid.
  std::array<std::string, 16> figures;  // the formatted texts of one statement
  for (const LayoutStep& step : WorkedSightLayout()) {
    // A skipped step also loses its line ending. That is why steps 4 and 5 both end the line:
    // exactly one of them runs in either mode.
    if (!Holds(step.when, in)) continue;
    std::size_t count = 0;
    for (const LayoutItem& item : step.items) {
      switch (item.piece) {
        case Piece::Text:
          statement[count++] = TextItem{item.text};
          break;
        case Piece::Tab:
          statement[count++] = TabItem{item.column};
          break;
        case Piece::LogTab:
          // The choice is made on the stored value, before it is rounded to five decimals.
          statement[count++] = TabItem{item.figure(source).value >= 10 ? 33 : 34};
          break;
        case Piece::Under:
          figures[count] = FigureText(item.figure(source), item.pattern);
          statement[count] = TextItem{figures[count]};
          ++count;
          break;
        case Piece::Plain:
          statement[count++] = NumberItem{item.figure(source).value};
          break;
        case Piece::Computed:
          figures[count] = item.computed(source);
          statement[count] = TextItem{figures[count]};
          ++count;
          break;
        // Must fall between steps 34 and 37: an LmtH of 3 prints first as 03 and then as 15. The
        // change stays in the record, so printing the same record again without a new reduction
        // would start from 15 and reach 27.
        case Piece::AddTwelveToLmtH:
          // The afternoon's 24-hour form; the reduction keeps this within 16 bits.
          w.LmtH = static_cast<std::int16_t>(w.LmtH + 12);
          break;
      }
    }
    // Only the first `count` items are passed; the slots beyond them may still hold items of an
    // earlier statement.
    surface.PrintStatement(std::span<const PrintItem>(statement.data(), count), step.ending);
  }
}
}  // namespace old_printer

namespace {

// Takes the record by value, since printing an afternoon sight adds 12 to its hour. Both printers
// thus start from the same figures.
std::vector<std::string> NewLines(SightWork w, const SightInputs& in) {
  PrintSurface s;
  DisplayMarovel(w, in, s);
  return s.Lines();
}
std::vector<std::string> OldLines(SightWork w, const SightInputs& in) {
  PrintSurface s;
  old_printer::DisplayMarovel(w, in, s);
  return s.Lines();
}

TEST(OldAgainstNewPrinter, SampleInBothModes) {
  auto sample = SightSample(kSampleSize);
  int printed = 0, differ = 0;
  std::string first;
  for (SightInputs in : sample) {
    // Each sight runs in both modes whatever its own flag says, so it can count twice in
    // `printed`.
    for (bool on : {false, true}) {
      in.RoundToTable = on;
      SightWork w{};
      w.Pi = ComputePi();
      // A refused run leaves the record partly filled, so there is nothing meaningful to print
      // from it.
      if (RunReduction(in, w) != ReductionFault::None) continue;
      ++printed;
      if (NewLines(w, in) != OldLines(w, in)) {
        // Every difference is counted, but only the first is written out in full, which keeps the
        // failure message readable.
        if (++differ == 1) {
          for (auto& l : OldLines(w, in)) first += "old: " + l + "\n";
          for (auto& l : NewLines(w, in)) first += "new: " + l + "\n";
        }
      }
    }
  }
  EXPECT_EQ(differ, 0) << first;
  // Guards against an empty pass: without printed sights, `differ` would be 0 as well.
  EXPECT_GT(printed, 200000);
}

// Records with every printed figure drawn at random, many of them a hair
// from a half of their last printed place.
TEST(OldAgainstNewPrinter, RandomRecords) {
  // The fixed seed repeats the same draws on every run with the same standard library.
  std::mt19937_64 random(12);
  auto sample = SightSample(20000);
  std::uniform_real_distribution<double> real(-200, 200);
  std::uniform_int_distribution<int> pick(0, 5);
  // Builds a number halfway between two neighbours at the given scale: with scale 10, a draw of
  // 3.14 becomes 31.4, then 31.5, then 3.15. Five of the six cases stay at or beside that half;
  // the last returns an unrelated draw.
  auto near_half = [&](double scale) {
    double base = std::floor(real(random) * scale) + 0.5;
    double v = base / scale;
    switch (pick(random)) {
      case 0: return v;
      // Moves to the very next double; 1e9 only gives the direction.
      case 1: return std::nextafter(v, 1e9);
      case 2: return std::nextafter(v, -1e9);
      // This shift lies near the edge of 15 digits: 3.15 still rounds back to 3.15, while 9.15
      // becomes 9.15000000000001.
      case 3: return v * (1 + 1e-15);
      case 4: return v * (1 - 3e-16);
      default: return real(random);
    }
  };
  int differ = 0;
  std::string first;
  int count = 0;
  for (int round = 0; round < 15; ++round) {
    for (SightInputs in : sample) {
      // Three of six equally likely values, so table values are on about half the time.
      in.RoundToTable = pick(random) < 3;
      SightWork w{};
      w.Pi = ComputePi();
      // The reduction must come before the random figures, or it would overwrite them. The fields
      // not replaced below keep its results.
      if (RunReduction(in, w) != ReductionFault::None) continue;
      // Scale 10 aims at the halves of a tenth, as in "00.0", and scale 1 at those of a whole
      // minute, as in "00".
      for (double* d : {&w.HoMin, &w.PMin, &w.SMin, &w.RMin}) *d = std::fabs(near_half(pick(random) < 3 ? 10 : 1));
      // Dividing by 10 brings the logs between 0 and about 20, so both starting columns of LogTab
      // occur.
      for (double* d : {&w.LogSecL, &w.LogCscP, &w.LogCosS, &w.LogSinR, &w.SumLogs, &w.TableLog})
        *d = std::fabs(near_half(1e5)) / 10;
      // Unlike the logs, these keep their sign, so negative plain numbers are printed too.
      w.HT = near_half(1e6) / 20;
      w.LonTime = near_half(1e5) / 20;
      // The arithmetic is done in double and narrowed last, so each field gets the float nearest
      // to the result.
      for (float* f : {&w.ApparentM, &w.ApparentS, &w.LmtS, &w.LonTM, &w.LonTS, &w.LonMin})
        *f = static_cast<float>(std::fabs(near_half(pick(random) < 3 ? 1 : 10)) / 4);
      // Drawn apart from the degrees and minutes, so both E and W occur.
      w.Lon = real(random);
      ++count;
      if (NewLines(w, in) != OldLines(w, in)) {
        if (++differ == 1) {
          for (auto& l : OldLines(w, in)) first += "old: " + l + "\n";
          for (auto& l : NewLines(w, in)) first += "new: " + l + "\n";
        }
      }
    }
  }
  EXPECT_EQ(differ, 0) << first;
  EXPECT_GT(count, 100000);
}

}  // namespace

namespace {
// Reads a number by simple rules, as a yardstick for TextValue. Blanks, tabs and newlines are
// dropped even between digits, so "1 2" reads as 12. One sign may lead, and reading stops at the
// first character that does not fit: "1.2.3" gives 1.2, and "+-5" gives 0.
double PlainReading(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') kept.push_back(c);
  std::size_t i = 0;
  bool negative = false;
  if (i < kept.size() && (kept[i] == '+' || kept[i] == '-')) negative = kept[i++] == '-';
  std::string number;
  bool point = false, digit = false;
  for (; i < kept.size(); ++i) {
    char c = kept[i];
    if (c >= '0' && c <= '9') { number.push_back(c); digit = true; }
    else if (c == '.' && !point) { number.push_back(c); point = true; }
    else break;
  }
  // Covers the empty text, a lone sign and a lone point.
  if (!digit) return 0.0;
  double value = std::strtod(number.c_str(), nullptr);
  // Makes "-0" a positive zero; the test compares bits, where -0.0 and 0.0 differ.
  if (value == 0.0) return 0.0;
  return negative ? -value : value;
}
TEST(OldAgainstNewPrinter, TextValueAgainstPlainReading) {
  std::mt19937_64 random(5);
  // Repeated digits make numbers likely, while the second point and the letter exercise the places
  // where reading must stop.
  const std::string alphabet = " \t\n+-..0123456789012345678901234567890123456789a";
  std::uniform_int_distribution<int> length(0, 22);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  int differ = 0;
  for (int n = 0; n < 2000000; ++n) {
    std::string text;
    for (int i = length(random); i > 0; --i) text.push_back(alphabet[pick(random)]);
    double got = TextValue(text), want = PlainReading(text);
    // Comparing bytes catches a difference in the last bit or in the sign of zero. `differ` grows
    // only on a mismatch, and only the first four are reported in detail.
    if (std::memcmp(&got, &want, sizeof got) != 0 && ++differ < 5) ADD_FAILURE() << "[" << text << "] " << got << " " << want;
  }
  EXPECT_EQ(differ, 0);
}
}  // namespace
