// SPDX-License-Identifier: MIT
// The result columns are written straight from the worked figures, not
// taken from the printout; over many sights of every kind they must read
// exactly as the worked sight's own lines print them.
#include "cli/sight/sight_result.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cli/entries/almanac_source.h"
#include "cli/entries/sight_builder.h"

namespace {

// The text between `before` and `after` on a line (to its end when `after` is
// empty); the last `before` on the line when `last` is set.
std::string Between(const std::string& line, const std::string& before, const std::string& after, bool last = false) {
  std::size_t start = last ? line.rfind(before) : line.find(before);
  if (start == std::string::npos) return "(no \"" + before + "\" in: " + line + ")";
  start += before.size();
  std::size_t end = after.empty() ? line.size() : line.find(after, start);
  return line.substr(start, end - start);
}

std::string Pick(std::mt19937& rng, int below) { return std::to_string(std::uniform_int_distribution<int>(0, below - 1)(rng)); }
std::string Two(std::mt19937& rng, int below) {
  std::string t = Pick(rng, below);
  return t.size() < 2 ? "0" + t : t;
}
std::string Tenths(std::mt19937& rng) {
  int t = std::uniform_int_distribution<int>(0, 599)(rng);
  return std::to_string(t / 10) + "." + std::to_string(t % 10);
}

// Entries written as a navigator might: any time of day, every latitude and
// declination the boxes take, both formats and roundings, every kind of
// index error, the Sun ahead and behind, morning and afternoon. Many cannot
// be worked (the Sun never reaches the altitude); those are left aside.
struct RandomSight {
  std::string gmt, dec, lat, hs, ie, eqt, sight, table, dms;
  explicit RandomSight(std::mt19937& rng) {
    bool in_dms = rng() % 3 == 0;
    const char* names[] = {"N", "S"};
    const char* kinds[] = {"on", "off-val", "off-rdg"};
    gmt = Two(rng, 24) + ":" + Two(rng, 60) + ":" + Two(rng, 60);
    dec = Pick(rng, 24) + " " + Tenths(rng) + " " + names[rng() % 2];
    lat = Pick(rng, 70) + " " + Tenths(rng) + " " + names[rng() % 2];
    if (in_dms) {
      hs = Pick(rng, 90) + " " + Two(rng, 60) + " " + Two(rng, 60);
      ie = Pick(rng, 2) + " " + Two(rng, 60) + " " + Two(rng, 60) + " " + kinds[rng() % 3];
    } else {
      hs = Pick(rng, 90) + " " + Tenths(rng);
      ie = Pick(rng, 2) + " " + Tenths(rng) + " " + kinds[rng() % 3];
    }
    eqt = Pick(rng, 17) + " " + Pick(rng, 60) + (rng() % 2 ? " ahead" : " behind");
    sight = rng() % 2 ? "morning" : "afternoon";
    table = rng() % 2 ? "yes" : "no";
    dms = in_dms ? "yes" : "no";
  }
  SightEntries Entries() const {
    SightEntries e;
    e.from_logbook = true;
    e[Entry::Gmt].text = gmt;
    e[Entry::Dec].text = dec;
    e[Entry::Lat].text = lat;
    e[Entry::Hs].text = hs;
    e[Entry::Ie].text = ie;
    e[Entry::Eqt].text = eqt;
    e[Entry::Sight].text = sight;
    e[Entry::Table].text = table;
    e[Entry::Dms].text = dms;
    return e;
  }
};

TEST(SightResultColumns, ReadAsTheWorkedSightPrintsThem) {
  std::mt19937 rng(1880);
  AlmanacSource no_almanac;
  SightWorker with_lines;
  SightWorker columns_only;
  int worked = 0;
  for (int i = 0; i < 40000; ++i) {
    RandomSight given(rng);
    BuiltSight sight = BuildSight(given.Entries(), no_almanac);
    ASSERT_EQ(sight.refusal, "") << given.gmt << "," << given.dec << "," << given.lat << "," << given.hs;
    SightResult printed, columns;
    with_lines.Work(sight, true, printed);
    columns_only.Work(sight, false, columns);
    ASSERT_EQ(columns.fault, printed.fault);
    if (!printed.fault.empty()) continue;
    ++worked;
    ASSERT_EQ(printed.lines.size(), 13u);
    SCOPED_TRACE(given.gmt + "," + given.dec + "," + given.lat + "," + given.hs + "," + given.ie + "," + given.eqt +
                 "," + given.sight + "," + given.table + "," + given.dms);
    const auto& lines = printed.lines;
    ASSERT_EQ(columns.apparent_time, Between(lines[8], "Time = ", "(from"));
    ASSERT_EQ(columns.lmt, Between(lines[10], " = ", "", true));
    ASSERT_EQ(columns.lon_time, Between(lines[11], "GMT - LMT = ", " = "));
    ASSERT_EQ(columns.lon, Between(lines[12], "Longitude = ", ""));
    // The columns and the lines come from the one record.
    ASSERT_EQ(columns.lines.size(), 0u);
    ASSERT_EQ(printed.apparent_time, columns.apparent_time);
  }
  // Enough sights are worked for the figures to meet every minute of arc.
  EXPECT_GT(worked, 10000);
}

}  // namespace
