// SPDX-License-Identifier: MIT
#include "position/plotting_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "position/fix.h"
#include "position/run_between_sights.h"

namespace {

constexpr double kRadian = std::numbers::pi / 180;
// Each line is drawn this far either way of its worked position: about the
// ±30' of latitude a navigator ruled on the sheet.
constexpr double kLineMiles = 30;

double LatitudeOfParts(double parts) {
  return (2 * std::atan(std::exp(parts * std::numbers::pi / 10800)) - std::numbers::pi / 2) / kRadian;
}

std::string WholeMinutes(double magnitude, int degree_digits) {
  auto minutes = static_cast<long long>(std::floor(magnitude * 60 + 0.5));
  return ZeroPadded(minutes / 60, degree_digits) + "°" + ZeroPadded(minutes % 60, 2) + "'";
}

// The round spacings of a graticule, in minutes; the first that gives at
// most this many lines across the sheet is taken.
constexpr double kSpacings[] = {1, 2, 5, 10, 15, 20, 30, 60, 120, 300, 600, 1200, 3000};
constexpr double kMostLinesAcross = 6;
double GraticuleSpacing(double span_minutes) {
  for (double spacing : kSpacings) {
    if (span_minutes / spacing <= kMostLinesAcross) return spacing;
  }
  return kSpacings[std::size(kSpacings) - 1];
}

// The round lengths of a scale of miles; the longest that takes no more
// than a third of the sheet's width is drawn.
constexpr double kScaleMiles[] = {1, 2, 5, 10, 20, 50, 100, 200, 500};

SheetItem Segment(SheetRole role, SheetPoint a, SheetPoint b, bool dashed = false, bool bold = false) {
  SheetItem item;
  item.kind = SheetItem::Kind::Segment;
  item.role = role;
  item.points = {a, b};
  item.dashed = dashed;
  item.bold = bold;
  return item;
}

SheetItem Label(SheetRole role, SheetPoint at, std::string text, SheetItem::Anchor anchor, bool bold = false) {
  SheetItem item;
  item.kind = SheetItem::Kind::Text;
  item.role = role;
  item.points = {at};
  item.text = std::move(text);
  item.anchor = anchor;
  item.bold = bold;
  return item;
}

// A label's width as laid out: the sheet's labels are short and drawn in a
// plain face about 0.6 of its height wide a character.
double LabelWidth(const std::string& text, double text_height) {
  std::size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  return 0.6 * text_height * static_cast<double>(characters);
}

// Whether a label would cover one already placed.
bool Overlaps(const SheetItem& label, const std::vector<SheetItem>& placed, double text_height) {
  auto span = [text_height](const SheetItem& t) {
    double w = LabelWidth(t.text, text_height), x = t.points[0].x;
    if (t.anchor == SheetItem::Anchor::Middle) x -= w / 2;
    if (t.anchor == SheetItem::Anchor::End) x -= w;
    return std::array<double, 4>{x, t.points[0].y - text_height, x + w, t.points[0].y};
  };
  auto a = span(label);
  for (const SheetItem& other : placed) {
    auto b = span(other);
    if (a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]) return true;
  }
  return false;
}

// The two ends of a line of position, 30 miles either way along its rhumb.
std::vector<Position> LineEnds(const LineOfPosition& line) {
  std::vector<Position> ends;
  double course = LineDirections(line.azimuth).first;
  for (double c : {course, std::fmod(course + 180, 360)}) {
    if (auto end = AlongRhumbLine(line.through, Run{c, kLineMiles})) ends.push_back(*end);
  }
  return ends;
}

std::string LineWords(const SheetLine& l, Wording words) {
  auto [one, other] = LineDirections(l.line.azimuth);
  const char* pattern = l.advanced ? USER_TEXT("PlottingSheet", "Advanced line %1 through %2 %3, running %4 and %5.")
                                   : USER_TEXT("PlottingSheet",
                                               "Line of position %1 through %2 %3, running %4 and %5, the Sun bearing %6.");
  return Filled(words("PlottingSheet", pattern),
                {l.label, ChartLatitude(l.line.through.lat), ChartLongitude(l.line.through.lon_east), BearingText(one),
                 BearingText(other), BearingText(l.line.azimuth)});
}

}  // namespace

double MeridionalParts(double lat) { return 10800 / std::numbers::pi * std::log(std::tan(std::numbers::pi / 4 + lat * kRadian / 2)); }

std::string GraticuleLatitude(double lat) { return WholeMinutes(std::fabs(lat), 2) + (lat < 0 ? "S" : "N"); }

std::string GraticuleLongitude(double lon_east) { return WholeMinutes(std::fabs(lon_east), 3) + (lon_east > 0 ? "E" : "W"); }

SheetPoint PlottingSheet::PixelOf(const Position& p) const {
  return {x0 + k * WrappedLongitude(p.lon_east - lon0) * 60, y0 - k * (MeridionalParts(p.lat) - m0)};
}

PlottingSheet MakePlottingSheet(const SheetContent& content, double width, double height, double text_height,
                                Wording words) {
  auto said = [words](const char* text) { return words("PlottingSheet", text); };
  PlottingSheet sheet;
  sheet.width = width;
  sheet.height = height;
  sheet.text_height = text_height;
  const double th = text_height;

  // Everything the sheet must hold, as minutes of longitude from the first
  // place and meridional parts.
  std::vector<Position> places;
  if (content.dr) places.push_back(*content.dr);
  if (content.fix) places.push_back(*content.fix);
  for (const SheetLine& l : content.lines) {
    places.push_back(l.line.through);
    for (const Position& end : LineEnds(l.line)) places.push_back(end);
  }
  if (places.empty()) places.push_back(Position{});
  const double lon_ref = places.front().lon_east;
  double x_min = 0, x_max = 0, m_min = MeridionalParts(places.front().lat), m_max = m_min;
  for (const Position& p : places) {
    double x = WrappedLongitude(p.lon_east - lon_ref) * 60;
    double m = MeridionalParts(p.lat);
    x_min = std::min(x_min, x), x_max = std::max(x_max, x);
    m_min = std::min(m_min, m), m_max = std::max(m_max, m);
  }
  // A little sea around it all, and never less than 20' across.
  double x_span = std::max(20.0, (x_max - x_min) * 1.2);
  double m_span = std::max(20.0, (m_max - m_min) * 1.2);

  // The chart's own area, inside the labels: parallels' labels on the left,
  // meridians' at the foot.
  const double left = 5.2 * th, right = width - th, top = th, bottom = height - 2.2 * th;
  const double area_w = std::max(1.0, right - left), area_h = std::max(1.0, bottom - top);
  sheet.k = std::min(area_w / x_span, area_h / m_span);
  sheet.x0 = (left + right) / 2;
  sheet.y0 = (top + bottom) / 2;
  sheet.lon0 = WrappedLongitude(lon_ref + (x_min + x_max) / 2 / 60);
  sheet.m0 = (m_min + m_max) / 2;

  // The graticule over the whole area, one spacing for both.
  const double west = (left - sheet.x0) / sheet.k, east = (right - sheet.x0) / sheet.k;  // minutes from lon0
  const double lat_top = LatitudeOfParts(sheet.m0 + (sheet.y0 - top) / sheet.k);
  const double lat_foot = LatitudeOfParts(sheet.m0 + (sheet.y0 - bottom) / sheet.k);
  const double spacing = GraticuleSpacing(east - west);
  const double lon0_minutes = sheet.lon0 * 60;
  for (double n = std::ceil((lon0_minutes + west) / spacing); n * spacing <= lon0_minutes + east; ++n) {
    double lon = WrappedLongitude(n * spacing / 60);
    double x = sheet.PixelOf(Position{0, lon}).x;
    sheet.items.push_back(Segment(SheetRole::Meridian, {x, top}, {x, bottom}));
    sheet.items.push_back(Label(SheetRole::MeridianLabel, {x, bottom + 1.3 * th}, GraticuleLongitude(lon), SheetItem::Anchor::Middle));
  }
  for (double n = std::ceil(lat_foot * 60 / spacing); n * spacing <= lat_top * 60; ++n) {
    double lat = n * spacing / 60;
    double y = sheet.PixelOf(Position{lat, sheet.lon0}).y;
    sheet.items.push_back(Segment(SheetRole::Parallel, {left, y}, {right, y}));
    sheet.items.push_back(Label(SheetRole::ParallelLabel, {left - 0.3 * th, y + 0.35 * th}, GraticuleLatitude(lat), SheetItem::Anchor::End));
  }

  // The scale of miles, at the foot on the right: a mile is a minute of
  // latitude, which the projection stretches by the secant.
  const double centre_lat = LatitudeOfParts(sheet.m0);
  const double px_per_mile = sheet.k / std::cos(centre_lat * kRadian);
  double miles = kScaleMiles[0];
  for (double m : kScaleMiles) {
    if (m * px_per_mile <= area_w / 3) miles = m;
  }
  const double scale_y = bottom - 0.8 * th, scale_right = right - 0.8 * th, scale_left = scale_right - miles * px_per_mile;
  sheet.items.push_back(Segment(SheetRole::Scale, {scale_left, scale_y}, {scale_right, scale_y}, false, true));
  for (double x : {scale_left, scale_right}) sheet.items.push_back(Segment(SheetRole::Scale, {x, scale_y - 0.3 * th}, {x, scale_y + 0.3 * th}, false, true));
  std::string scale_text = Filled(
      said(miles == 1 ? USER_TEXT("PlottingSheet", "%1 mile") : USER_TEXT("PlottingSheet", "%1 miles")), {Fixed(miles, 0)});
  sheet.items.push_back(Label(SheetRole::ScaleLabel, {(scale_left + scale_right) / 2, scale_y - 0.5 * th}, scale_text, SheetItem::Anchor::Middle));

  std::string description =
      Filled(said(USER_TEXT("PlottingSheet", "Plotting sheet, Mercator, parallels and meridians every %1', scale %2.")),
             {Fixed(spacing, 0), scale_text});

  if (content.dr) {
    SheetPoint c = sheet.PixelOf(*content.dr);
    const double s = 0.5 * th;
    sheet.items.push_back(Segment(SheetRole::Dr, {c.x - s, c.y}, {c.x + s, c.y}, false, true));
    sheet.items.push_back(Segment(SheetRole::Dr, {c.x, c.y - s}, {c.x, c.y + s}, false, true));
    sheet.items.push_back(Label(SheetRole::DrLabel, {c.x + s + 0.2 * th, c.y - s}, said(USER_TEXT("PlottingSheet", "DR")),
                                  SheetItem::Anchor::Start));
    description += " " + Filled(said(USER_TEXT("PlottingSheet", "DR %1 %2.")),
                                {ChartLatitude(content.dr->lat), ChartLongitude(content.dr->lon_east)});
  }

  std::vector<SheetItem> placed;  // the labels of the lines so far
  for (const SheetLine& l : content.lines) {
    std::vector<Position> ends = LineEnds(l.line);
    if (ends.size() != 2) continue;  // a line that would reach a pole is not drawn
    SheetPoint a = sheet.PixelOf(ends[0]), b = sheet.PixelOf(ends[1]);
    sheet.items.push_back(Segment(l.advanced ? SheetRole::AdvancedLine : SheetRole::Line, a, b, l.advanced, true));
    // The label stands by one end of its line, the upper if it is clear of
    // the labels already placed, else the lower.
    SheetItem label;
    for (SheetPoint end : {a.y <= b.y ? a : b, a.y <= b.y ? b : a}) {
      const bool upper = end.y <= std::min(a.y, b.y);
      const bool towards_left = end.x > sheet.x0;
      double y = upper ? std::max(end.y - 0.3 * th, top + th) : std::min(end.y + th, bottom - 0.3 * th);
      label = Label(SheetRole::LineLabel, {end.x + (towards_left ? -0.4 : 0.4) * th, y}, l.label,
                    towards_left ? SheetItem::Anchor::End : SheetItem::Anchor::Start);
      if (!Overlaps(label, placed, th)) break;
    }
    placed.push_back(label);
    sheet.items.push_back(label);
    if (!l.advanced) {
      // An arrow from the worked position towards the Sun.
      SheetPoint from = sheet.PixelOf(l.line.through);
      const double z = l.line.azimuth * kRadian, length = 2.5 * th, head = 0.6 * th;
      SheetPoint tip{from.x + length * std::sin(z), from.y - length * std::cos(z)};
      sheet.items.push_back(Segment(SheetRole::SunArrow, from, tip));
      SheetItem arrow_head;
      arrow_head.kind = SheetItem::Kind::Polygon;
      arrow_head.role = SheetRole::SunArrow;
      arrow_head.points = {tip};
      for (double side : {-1.0, 1.0}) {
        double back = z + side * 25 * kRadian;
        arrow_head.points.push_back({tip.x - head * std::sin(back), tip.y + head * std::cos(back)});
      }
      sheet.items.push_back(arrow_head);
    }
    description += " " + LineWords(l, words);
  }

  if (content.fix) {
    SheetPoint c = sheet.PixelOf(*content.fix);
    SheetItem circle;
    circle.kind = SheetItem::Kind::Circle;
    circle.role = SheetRole::Fix;
    circle.points = {c};
    circle.radius = 0.6 * th;
    circle.bold = true;
    sheet.items.push_back(circle);
    std::string figures = Filled(said(USER_TEXT("PlottingSheet", "Fix %1 %2")),
                                 {ChartLatitude(content.fix->lat), ChartLongitude(content.fix->lon_east)});
    // The figures stand below the circle, right or left of it as they fit,
    // or above it when a line's label is there.
    auto fix_label = [&] {
      SheetItem label;
      for (double below : {1.4, -0.9}) {
        for (bool right : {true, false}) {
          if (right && c.x + 0.9 * th + LabelWidth(figures, th) > width) continue;
          label = Label(SheetRole::FixLabel, {c.x + (right ? 0.9 : -0.9) * th, c.y + below * th}, figures,
                        right ? SheetItem::Anchor::Start : SheetItem::Anchor::End, true);
          if (!Overlaps(label, placed, th)) return label;
        }
      }
      return label;
    };
    sheet.items.push_back(fix_label());
    description += " " + figures + ".";
  }
  sheet.description = description;
  return sheet;
}

std::string GmtLabel(double gmt_hours, Wording words) {
  auto seconds = static_cast<long long>(std::floor(gmt_hours * 3600 + 0.5));
  seconds = ((seconds % 86400) + 86400) % 86400;
  return Filled(words("PlottingSheet", USER_TEXT("PlottingSheet", "GMT %1")),
                {ZeroPadded(seconds / 3600, 2) + ":" + ZeroPadded(seconds / 60 % 60, 2) + ":" + ZeroPadded(seconds % 60, 2)});
}

SheetContent SheetOfFix(const Fix& fix, const FixSight& first, const FixSight& second, std::optional<Position> dr,
                        Wording words) {
  auto label = [words](const FixSight& s) {
    return s.kind == FixSight::Kind::Noon ? words("PlottingSheet", USER_TEXT("PlottingSheet", "Noon"))
                                          : GmtLabel(s.time.gmt, words);
  };
  SheetContent content;
  content.dr = dr;
  content.lines.push_back({fix.first.line, label(first), false});
  // With no run the advanced line is the first line itself.
  if (NearbyMiles(fix.first.line.through, fix.first_advanced.through) > 0.001)
    content.lines.push_back(
        {fix.first_advanced, Filled(words("PlottingSheet", USER_TEXT("PlottingSheet", "%1 advanced")), {label(first)}), true});
  content.lines.push_back({fix.second.line, label(second), false});
  content.fix = fix.position;
  return content;
}
