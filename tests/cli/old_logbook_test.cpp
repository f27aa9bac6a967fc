// SPDX-License-Identifier: MIT
// Old logbooks as they were kept: an astronomical date and a chronometer
// with its error and rate re-worked to the published longitude, the columns
// that show the Greenwich date and time used, the warning of a likely slip
// in the log, and bad entries refused by name and range.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/entries/logbook_time_entries.h"
#include "position/chart_text.h"
#include "tests/cli/cli_run.h"

namespace {

// A navigation text of 1870 (Google Books g14BAAAAQAAJ, p. 36, Example
// III): "1870, March 21st, A.M. at ship, in latitude 55 N., the observed
// altitude of the Sun's l.l. was 10 55', I.E. - 4' 50", height of the eye
// 20 feet; when a chronometer shewed 20d. 20h. 19m. 42s., which was slow on
// Green. mean time 37m. 27s. on Dec. 16, 1869, and gaining 6.8s. daily." Its
// working: true Greenwich mean time 20d 20h 46m 24s (astronomical: civil
// 21 March 08:46:24), polar distance 89 46' 54", equation of time + 7m 20s,
// longitude in time 1h 23m 01s, longitude 20 45 1/4' West. The book's
// semi-diameter, dip and refraction come to + 7' 00"; the form adds a fixed
// + 12', so hs is entered 5' lower to give the book's true altitude
// 10 57' 10".
const std::vector<std::string> kExampleIII = {
    "--day", "astronomical", "--date", "1870-03-20", "--chronometer", "20:19:42", "--chronometer-error", "37 27 slow",
    "--rate", "6.8 gaining", "--error-date", "1869-12-16", "--lat", "55 00.0 N", "--hs", "10 50 00", "--dms",
    "--ie", "0 04 50 on", "--morning", "--logged-lon", "20 45.3 W", "--output", "csv"};

TEST(OldLogbook, AnAstronomicalDateAndAChronometerReworkedToThePublishedLongitude) {
  CliRun run = RunCliWith(kExampleIII);
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "row,dec,eqt,apparent_time,lmt,lon_time,lon,azimuth,lon_per_lat,warning,fault,civil_date,gmt_used,lon_minus_logged");
  // The book's declination 0 13' 06" N and equation of time 7m 20s, its GMT
  // to the second, and its longitude within its own quarter minute.
  EXPECT_EQ(lines[1], "1,0 13.1 N,7 20 behind,07:16:04 A.M.,07:23:24,01:23:00,020°45.0'W,105.6,0.49,,,1870-03-21,08:46:24,+0.3");
}

// The worked form itself shows no GMT: the line before it says which was
// used.
TEST(OldLogbook, TheWorkedFormSaysWhichGmtWasUsed) {
  std::vector<std::string> args(kExampleIII.begin(), kExampleIII.end() - 2);  // the worked form
  CliRun run = RunCliWith(args);
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "row 1: GMT used 08:46:24 on 1870-03-21, civil at Greenwich");
  EXPECT_EQ(lines[13], "Longitude = 020\u00B045.0'W");
}

// The same sight from its logbook row; and the slip the warning is for: the
// astronomical date read as a civil one puts the sight twelve hours and
// 180 degrees out.
TEST(OldLogbook, TheSameSightAsALogbookRowAndTheDateSlipItsWarningCatches) {
  std::string logbook =
      "day,date,chronometer,chronometer_error,rate,error_date,lat,hs,ie,sight,dms,logged_lon\n"
      "astronomical,1870-03-20,20:19:42,37 27 slow,6.8 gaining,1869-12-16,55 00.0 N,10 50 00,0 04 50 on,morning,yes,"
      "20 45.3 W\n"
      "civil,1870-03-20,20:19:42,37 27 slow,6.8 gaining,1869-12-16,55 00.0 N,10 50 00,0 04 50 on,morning,yes,"
      "20 45.3 W\n";
  CliRun run = RunCliWith({"--csv", "-", "--output", "csv"}, logbook);
  EXPECT_EQ(run.status, 0) << run.err;  // a warning is not a refusal
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "2,0 13.1 N,7 20 behind,07:16:04 A.M.,07:23:24,01:23:00,020°45.0'W,105.6,0.49,,,1870-03-21,08:46:24,+0.3");
  // The Sun twelve hours earlier, the rate run for half a day less.
  EXPECT_TRUE(lines[2].starts_with("3,0 1.2 N,7 29 behind,")) << lines[2];
  EXPECT_NE(lines[2].find(",159°34.3'E,106.0,0.50,the worked longitude"), std::string::npos) << lines[2];
  EXPECT_NE(lines[2].find("of the logged longitude 020°45.3'W: a date or E/W slip in the log?,,1870-03-20,20:46:27,-10780.4"), std::string::npos)
      << lines[2];
  EXPECT_NE(run.err.find("standard input: row 3: warning: the worked longitude lies"), std::string::npos) << run.err;
}

// A sea date: the ship's afternoon of sea date 8 March at 60 W was the
// civil 7th; the 12-hour dial's 08:00 is 20:00 GMT.
TEST(OldLogbook, ASeaDateAndATwelveHourDialGiveTheGreenwichDateAndTime) {
  CliRun run = RunCliWith({"--day", "sea", "--date", "1864-03-08", "--dr-lon", "060 00.0 W", "--chronometer", "08:03:12",
                           "--chronometer-error", "3 12 fast", "--lat", "40 00.0 N", "--hs", "30 00.0", "--afternoon",
                           "--output", "csv"});
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.err;
  EXPECT_EQ(lines[0], "row,dec,eqt,apparent_time,lmt,lon_time,lon,azimuth,lon_per_lat,warning,fault,civil_date,gmt_used");
  EXPECT_NE(lines[1].find(",,1864-03-07,20:00:00"), std::string::npos) << lines[1];
  // Worked at 74 W, 14 degrees from the DR: warned of, and still worked.
  EXPECT_NE(lines[1].find("of the DR longitude 060°00.0'W"), std::string::npos) << lines[1];
  EXPECT_EQ(run.status, 0);
}

struct BadEntry {
  const char* option;
  const char* column;
  const char* value;
  const char* says;  // after "option: " or "column: "
};

const BadEntry kBadEntries[] = {
    {"--day", "day", "noon", "\"noon\" is not civil, sea or astronomical"},
    {"--chronometer-error", "chronometer_error", "75 10 fast", "minutes 75 is out of range (0 to 59)"},
    {"--chronometer-error", "chronometer_error", "3 60 fast", "seconds 60 is out of range (0 to 59.9)"},
    {"--chronometer-error", "chronometer_error", "3 12", "\"3 12\" is not written \"M S fast|slow\", as \"3 12 fast\""},
    {"--chronometer-error", "chronometer_error", "3 12 early", "\"early\" is neither fast nor slow"},
    {"--rate", "rate", "61 gaining", "seconds a day 61 is out of range (0 to 60.0)"},
    {"--rate", "rate", "2.55 losing", "seconds a day \"2.55\" is not a number (0 to 60.0)"},
    {"--rate", "rate", "2.5 lose", "\"lose\" is neither gaining nor losing"},
    {"--error-date", "error_date", "1869-02-29", "There is no day 29 in February 1869: it has 28 days."},
    {"--error-date", "error_date", "1749-12-16", "The almanac covers 1750-01-01 to 2150-12-31; 1749-12-16 is outside it."},
    {"--error-date", "error_date", "1869-12-16 24:00", "hours 24 is out of range (0 to 23)"},
    {"--error-date", "error_date", "1869-12-16 noon", "\"noon\" is not a time written HH:MM"},
    {"--dr-lon", "dr_lon", "190 00.0 W", "degrees 190 is out of range (0 to 180)"},
    {"--dr-lon", "dr_lon", "180 00.1 E", "180 degrees and 0.1 minutes is past 180 degrees"},
    {"--dr-lon", "dr_lon", "60 00.0 N", "the name \"N\" is neither E nor W"},
    {"--logged-lon", "logged_lon", "60 60.0 W", "minutes 60 is out of range (0 to 59.9)"},
};

// A longitude is read as the log writes it, as a navigator writes it with
// its signs, and as this program prints it in its warnings.
TEST(OldLogbook, ALongitudeInEachOfItsSpellings) {
  struct Spelling {
    const char* name;
    std::string text;
    double east;
  };
  const Spelling spellings[] = {
      {"the log's", "067 29.7 W", -(67 + 29.7 / 60)},
      {"with the signs", "067\u00B029.7'W", -(67 + 29.7 / 60)},
      {"with a prime", "112\u00B030.3\u2032 E", 112 + 30.3 / 60},
      {"without minutes", "67 W", -67},
      {"the names as words", "112 30.3 East", 112 + 30.3 / 60},
      {"in small letters", "0 0.5 west", -0.5 / 60},
  };
  for (const Spelling& s : spellings) {
    Read<double> read = ReadLongitude(s.text);
    ASSERT_TRUE(read.value) << s.name << ": " << read.error;
    EXPECT_NEAR(*read.value, s.east, 1e-12) << s.name;
  }
  // What a warning names can be given back: every tenth of a minute of a
  // few longitudes, both names, through the chart's text and back.
  for (double tenths : {0.0, 1.0, 599.0, 600.0, 40497.0, 107999.0, 108000.0}) {
    for (double sign : {1.0, -1.0}) {
      double east = sign * tenths / 600;
      Read<double> read = ReadLongitude(ChartLongitude(east));
      ASSERT_TRUE(read.value) << ChartLongitude(east) << ": " << read.error;
      EXPECT_NEAR(*read.value, east, 1e-9) << ChartLongitude(east);
    }
  }
}

const std::vector<std::string> kSight = {"--date", "1864-03-07", "--gmt", "20:00:00", "--lat", "40 00.0 N",
                                         "--hs", "30 00.0", "--afternoon"};

class BadEntries : public testing::TestWithParam<BadEntry> {};

// As an option: a usage error, nothing worked.
TEST_P(BadEntries, AsAnOptionStopTheRunByName) {
  const BadEntry& b = GetParam();
  std::vector<std::string> args = kSight;
  args.insert(args.end(), {b.option, b.value});
  CliRun run = RunCliWith(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "timesight-cli: " + std::string(b.option) + ": " + b.says + "\n");
  // Standing for every row of a logbook, it stops the run before the first.
  CliRun logbook = RunCliWith({"--csv", "-", b.option, b.value}, "date,gmt,lat,hs,sight\n1864-03-07,20:00:00,40 00.0 N,30 00.0,afternoon\n");
  EXPECT_EQ(logbook.status, 2);
  EXPECT_EQ(logbook.out, "");
}

// As a column: that row's fault; the rows after it are worked.
TEST_P(BadEntries, AsAColumnRefuseTheirRowOnly) {
  const BadEntry& b = GetParam();
  std::string good_value = std::string(b.column) == "day"           ? "civil"
                           : std::string(b.column) == "rate"         ? "0.0 gaining"
                           : std::string(b.column) == "error_date"   ? "1864-03-01"
                           : std::string(b.column).ends_with("_lon") ? "60 00.0 W"
                                                                      : "0 0 fast";
  bool needs_chronometer = std::string(b.column) == "chronometer_error" || std::string(b.column) == "rate" ||
                           std::string(b.column) == "error_date";
  std::string time_column = needs_chronometer ? "chronometer" : "gmt";
  std::string logbook = "date," + time_column + ",lat,hs,sight," + b.column + "\n" +
                        "1864-03-07,20:00:00,40 00.0 N,30 00.0,afternoon,\"" + b.value + "\"\n" +
                        "1864-03-07,20:00:00,40 00.0 N,30 00.0,afternoon," + good_value + "\n";
  CliRun run = RunCliWith({"--csv", "-", "--output", "csv"}, logbook);
  EXPECT_EQ(run.status, 1);
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_NE(lines[1].find(std::string(b.column) + ": "), std::string::npos) << lines[1];
  EXPECT_NE(run.err.find("row 2: " + std::string(b.column) + ": " + b.says), std::string::npos) << run.err;
  EXPECT_NE(lines[2].find("°"), std::string::npos) << "the next row is worked: " << lines[2];
}

INSTANTIATE_TEST_SUITE_P(Cases, BadEntries, testing::ValuesIn(kBadEntries), [](const auto& info) {
  std::string id = std::string(info.param.column) + "_" + std::to_string(info.index);
  return id;
});

// What the time of an old log cannot tell is refused by the entry it lacks.
TEST(OldLogbook, WhatTheLogCannotTellIsRefusedByName) {
  struct Case {
    std::vector<std::string> more;
    const char* says;
  };
  const Case cases[] = {
      {{"--day", "sea"}, "timesight-cli: --dr-lon: A sea date needs the DR longitude: the ship's noon decides the day.\n"},
      {{"--chronometer", "08:00:00"},
       "timesight-cli: --chronometer: give gmt or chronometer, not both\n"},
      {{"--rate", "2.5 losing"}, "timesight-cli: --rate: there is no chronometer reading for it to correct\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = kSight;
    args.insert(args.end(), c.more.begin(), c.more.end());
    CliRun run = RunCliWith(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.says);
  }
  CliRun no_date = RunCliWith({"--day", "astronomical", "--gmt", "08:00:00", "--dec", "10 00.0 N", "--eqt", "5 0 ahead",
                               "--lat", "40 00.0 N", "--hs", "30 00.0", "--morning"});
  EXPECT_EQ(no_date.err, "timesight-cli: --date: missing: the log's date, for its day's reckoning\n");
  CliRun rate_no_error_date = RunCliWith({"--chronometer", "14:00:00", "--rate", "2.5 losing", "--date", "1864-03-07",
                                          "--lat", "40 00.0 N", "--hs", "30 00.0", "--afternoon"});
  EXPECT_EQ(rate_no_error_date.err, "timesight-cli: --rate: missing: the error date, from which the rate runs\n");
}

}  // namespace
