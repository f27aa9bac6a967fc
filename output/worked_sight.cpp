#include "output/worked_sight.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/text_value.h"
#include "output/number_format.h"

namespace {

struct Source {
  SightWork& w;
  const SightInputs& in;
};

// A figure with the width it is stored in, which decides its digits.
struct Figure {
  enum Width { Int16, Single, Double } width;
  double value;
};
Figure Int16(std::int16_t v) { return {Figure::Int16, static_cast<double>(v)}; }
Figure Single(float v) { return {Figure::Single, static_cast<double>(v)}; }
Figure Double(double v) { return {Figure::Double, v}; }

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
LayoutItem Under(FigureOf figure, std::string_view pattern) {
  return {.piece = Piece::Under, .figure = figure, .pattern = pattern};
}
LayoutItem Plain(FigureOf figure) { return {.piece = Piece::Plain, .figure = figure}; }
LayoutItem Computed(TextOf text) { return {.piece = Piece::Computed, .computed = text}; }
LayoutItem AddTwelveToLmtH() { return {.piece = Piece::AddTwelveToLmtH}; }
const LayoutItem kDegreeSign = Text("°");

struct LayoutStep {
  int step;
  When when;
  std::vector<LayoutItem> items;
  Ending ending;
};

// Ho below the horizon keeps its sign even when its whole degrees are 0.
std::string ObservedAltitudeDegrees(const Source& s) {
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
  return s.in.RoundToTable && std::floor(TextValue(s.in.LatMinText) + 0.5) == 60.0;
}
Figure LatitudeDegrees(const Source& s) {
  return Double(TextValue(s.in.LatDegText) + (LatitudeMinutesCarry(s) ? 1 : 0));
}
Figure WholeLatitudeMinutes(const Source& s) {
  return Double(LatitudeMinutesCarry(s) ? 0.0 : std::floor(TextValue(s.in.LatMinText) + 0.5));
}

std::string LongitudeName(const Source& s) { return s.w.Lon >= 0 ? "W" : "E"; }

// The worked sight, statement by statement, in the order of a hand reduction.
const std::vector<LayoutStep>& WorkedSightLayout() {
  using S = const Source&;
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

void DisplayMarovel(SightWork& w, const SightInputs& in, PrintSurface& surface) {
  surface.Clear();
  surface.SetTop(kWorkedSightTopTwips);
  surface.SetFontName(kWorkedSightFont);

  const Source source{w, in};
  std::array<PrintItem, 16> statement;
  std::array<std::string, 16> figures;  // the formatted texts of one statement
  for (const LayoutStep& step : WorkedSightLayout()) {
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
        case Piece::AddTwelveToLmtH:
          // The afternoon's 24-hour form; the reduction keeps this within 16 bits.
          w.LmtH = static_cast<std::int16_t>(w.LmtH + 12);
          break;
      }
    }
    surface.PrintStatement(std::span<const PrintItem>(statement.data(), count), step.ending);
  }
}
