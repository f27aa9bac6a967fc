// SPDX-License-Identifier: MIT
// The civil date and GMT at Greenwich from the date and time a logbook
// kept: the sea day, the astronomical day and the chronometer.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "almanac/logbook_time.h"

namespace {

constexpr bool kMorning = false, kAfternoon = true;

double Hours(int h, int m, double s = 0) { return h + m / 60.0 + s / 3600; }

// "1864-03-01 13:00:00", or the refusal.
std::string Worked(const LogbookTime& logged) {
  ReckonedTime reckoned = ReckonGreenwichTime(logged);
  if (!reckoned.instant) return "refused: " + reckoned.error;
  int s = reckoned.instant->gmt_seconds;
  char clock[32];
  std::snprintf(clock, sizeof clock, " %02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return IsoDateText(reckoned.instant->date) + clock;
}

struct DayCase {
  const char* name;
  DayReckoning reckoning;
  CivilDate logged;
  double hours;
  std::optional<double> dr_lon_east;
  bool afternoon;
  const char* greenwich;
};

// DR longitudes 60 W (ship's time = GMT - 4 h), 150 W (- 10 h), 150 E (+ 10 h).
const DayCase kDayCases[] = {
    {"civil is the date given", DayReckoning::Civil, {1864, 3, 7}, Hours(20, 0), std::nullopt, kAfternoon, "1864-03-07 20:00:00"},
    {"astronomical 4 h is the afternoon", DayReckoning::Astronomical, {1864, 3, 7}, Hours(4, 0), std::nullopt, kAfternoon, "1864-03-07 16:00:00"},
    {"astronomical 20 h is the next morning", DayReckoning::Astronomical, {1864, 3, 7}, Hours(20, 0), std::nullopt, kMorning, "1864-03-08 08:00:00"},
    {"astronomical 0 h is noon", DayReckoning::Astronomical, {1864, 3, 7}, 0, std::nullopt, kAfternoon, "1864-03-07 12:00:00"},
    {"astronomical turn of a leap February", DayReckoning::Astronomical, {1864, 2, 29}, Hours(15, 10), std::nullopt, kMorning, "1864-03-01 03:10:00"},
    {"astronomical 28 Feb 1900, no leap day", DayReckoning::Astronomical, {1900, 2, 28}, Hours(13, 0), std::nullopt, kMorning, "1900-03-01 01:00:00"},
    {"astronomical turn of the year", DayReckoning::Astronomical, {1863, 12, 31}, Hours(18, 30), std::nullopt, kMorning, "1864-01-01 06:30:00"},
    {"sea morning is the same civil day", DayReckoning::Sea, {1864, 3, 1}, Hours(13, 0), -60.0, kMorning, "1864-03-01 13:00:00"},
    {"sea afternoon is the civil day before", DayReckoning::Sea, {1864, 3, 1}, Hours(19, 0), -60.0, kAfternoon, "1864-02-29 19:00:00"},
    {"sea afternoon, turn of the month", DayReckoning::Sea, {1864, 4, 1}, Hours(19, 0), -60.0, kAfternoon, "1864-03-31 19:00:00"},
    {"sea afternoon, turn of the year", DayReckoning::Sea, {1865, 1, 1}, Hours(15, 0), 0.0, kAfternoon, "1864-12-31 15:00:00"},
    {"sea afternoon far west, Greenwich a day on", DayReckoning::Sea, {1865, 1, 1}, Hours(2, 0), -150.0, kAfternoon, "1865-01-01 02:00:00"},
    {"sea morning far east, Greenwich a day back", DayReckoning::Sea, {1865, 1, 1}, Hours(22, 0), 150.0, kMorning, "1864-12-31 22:00:00"},
    {"sea afternoon far east", DayReckoning::Sea, {1864, 3, 1}, Hours(4, 0), 150.0, kAfternoon, "1864-02-29 04:00:00"},
    {"sea, named afternoon just before the DR noon", DayReckoning::Sea, {1864, 3, 1}, Hours(15, 50), -60.0, kAfternoon, "1864-02-29 15:50:00"},
    {"sea date without a DR longitude", DayReckoning::Sea, {1864, 3, 1}, Hours(13, 0), std::nullopt, kMorning,
     "refused: A sea date needs the DR longitude: the ship's noon decides the day."},
    {"sea, DR puts an afternoon sight in the morning", DayReckoning::Sea, {1864, 3, 1}, Hours(13, 12), -60.0, kAfternoon,
     "refused: The DR longitude puts the sight at 09:12 ship's time, in the morning, but it is named an afternoon sight."},
    {"a logged date not on the calendar", DayReckoning::Sea, {1865, 2, 29}, Hours(13, 0), -60.0, kMorning,
     "refused: There is no day 29 in February 1865: it has 28 days."},
    {"a GMT of 24 h", DayReckoning::Astronomical, {1864, 3, 7}, 24, std::nullopt, kMorning,
     "refused: The time of day must be at least 0 h and under 24 h."},
};

class DayReckonings : public testing::TestWithParam<DayCase> {};

TEST_P(DayReckonings, GiveTheGreenwichDateAndTime) {
  const DayCase& c = GetParam();
  LogbookTime logged{.reckoning = c.reckoning, .date = c.logged, .hours = c.hours, .chronometer = std::nullopt, .dr_lon_east = c.dr_lon_east, .afternoon = c.afternoon};
  EXPECT_EQ(Worked(logged), c.greenwich);
}

std::string CaseName(const char* name) {
  std::string id;
  for (const char* p = name; *p; ++p) id += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return id;
}

INSTANTIATE_TEST_SUITE_P(Cases, DayReckonings, testing::ValuesIn(kDayCases),
                         [](const auto& info) { return CaseName(info.param.name); });

struct ChronometerCase {
  const char* name;
  ChronometerRating rating;
  CivilDate logged;
  double reading;
  std::optional<double> dr_lon_east;
  bool afternoon;
  const char* greenwich;
};

// Rated 3 m 12 s fast at noon 7 March 1864.
constexpr ChronometerRating Rated(double gaining, double at_hours = 12) { return {192, gaining, {1864, 3, 7}, at_hours}; }

const ChronometerCase kChronometerCases[] = {
    {"on the day and hour of its rating", Rated(-2.5), {1864, 3, 7}, Hours(12, 3, 12), std::nullopt, kAfternoon, "1864-03-07 12:00:00"},
    {"a slow error adds", {-75, 0, {1864, 3, 7}, 12}, {1864, 3, 7}, Hours(14, 58, 45), std::nullopt, kAfternoon, "1864-03-07 15:00:00"},
    {"one day gaining 2.4 s", Rated(2.4), {1864, 3, 8}, Hours(12, 3, 14.4), std::nullopt, kAfternoon, "1864-03-08 12:00:00"},
    {"a day and a fraction losing 2.5 s", Rated(-2.5), {1864, 3, 8}, Hours(15, 3, 9.1875), std::nullopt, kAfternoon, "1864-03-08 15:00:00"},
    {"100 days losing 2.5 s: now slow", Rated(-2.5), {1864, 6, 15}, Hours(14, 59, 1.6875), std::nullopt, kAfternoon, "1864-06-15 15:00:00"},
    {"100 days gaining 2.5 s", Rated(2.5), {1864, 6, 15}, Hours(15, 7, 22.3125), std::nullopt, kAfternoon, "1864-06-15 15:00:00"},
    {"the rate runs back to a sight before the rating", Rated(2), {1864, 3, 1}, Hours(12, 3, 0), std::nullopt, kAfternoon, "1864-03-01 12:00:00"},
    {"rated at 06:00, not noon", Rated(4, 6), {1864, 3, 7}, Hours(12, 3, 13), std::nullopt, kAfternoon, "1864-03-07 12:00:00"},
    {"error carries the GMT back over midnight", Rated(0), {1864, 3, 7}, Hours(0, 1, 0), 165.0, kMorning, "1864-03-07 23:57:48"},
    {"12-hour dial, west, afternoon", Rated(0), {1864, 3, 7}, Hours(8, 3, 12), -60.0, kAfternoon, "1864-03-07 20:00:00"},
    {"12-hour dial, west, morning", Rated(0), {1864, 3, 7}, Hours(1, 3, 12), -60.0, kMorning, "1864-03-07 13:00:00"},
    {"12-hour dial, east, afternoon", Rated(0), {1864, 3, 7}, Hours(7, 3, 12), 120.0, kAfternoon, "1864-03-07 07:00:00"},
    {"12-hour dial, east, morning", Rated(0), {1864, 3, 7}, Hours(9, 3, 12), 120.0, kMorning, "1864-03-07 21:00:00"},
    {"12-hour dial near midnight", Rated(0), {1864, 3, 7}, Hours(11, 33, 12), 0.0, kAfternoon,
     "refused: The 12-hour chronometer reading puts the sight at 23:30 ship's time, within an hour of midnight: the DR "
     "longitude cannot tell its half of the day."},
    {"12-hour dial near noon", Rated(0), {1864, 3, 7}, Hours(0, 33, 12), 0.0, kAfternoon,
     "refused: The 12-hour chronometer reading puts the sight at 12:30 ship's time, within an hour of noon: the DR "
     "longitude cannot tell its half of the day."},
    {"12-hour dial without a DR longitude", Rated(0), {1864, 3, 7}, Hours(8, 3, 12), std::nullopt, kAfternoon,
     "refused: A chronometer reading under 12 h may be a 12-hour dial's: the DR longitude is needed to tell the half "
     "of the day."},
    {"an error date not on the calendar", {0, 0, {1864, 2, 30}, 12}, {1864, 3, 7}, Hours(15, 0), std::nullopt, kAfternoon,
     "refused: The chronometer's error date: There is no day 30 in February 1864: it has 29 days."},
};

class Chronometers : public testing::TestWithParam<ChronometerCase> {};

TEST_P(Chronometers, GiveTheGmt) {
  const ChronometerCase& c = GetParam();
  LogbookTime logged{.date = c.logged, .hours = c.reading, .chronometer = c.rating,
                     .dr_lon_east = c.dr_lon_east, .afternoon = c.afternoon};
  EXPECT_EQ(Worked(logged), c.greenwich);
}

INSTANTIATE_TEST_SUITE_P(Cases, Chronometers, testing::ValuesIn(kChronometerCases),
                         [](const auto& info) { return CaseName(info.param.name); });

// With an astronomical date the corrected reading counts from Greenwich
// noon; with a sea date the 12-hour dial's half also picks the civil day.
TEST(Chronometers, OnAstronomicalAndSeaDates) {
  LogbookTime astronomical{.reckoning = DayReckoning::Astronomical, .date = {1864, 3, 7}, .hours = Hours(20, 3, 12),
                           .chronometer = Rated(0), .dr_lon_east = -60.0, .afternoon = kMorning};
  EXPECT_EQ(Worked(astronomical), "1864-03-08 08:00:00");
  LogbookTime sea{.reckoning = DayReckoning::Sea, .date = {1864, 3, 8}, .hours = Hours(8, 3, 12), .chronometer = Rated(0),
                  .dr_lon_east = -60.0, .afternoon = kAfternoon};
  EXPECT_EQ(Worked(sea), "1864-03-07 20:00:00");
  sea.afternoon = kMorning;  // 08:00 GMT is 04:00 ship's time: the morning of civil 8 March
  EXPECT_EQ(Worked(sea), "1864-03-08 08:00:00");
}

TEST(CivilDays, CountAcrossMonthsYearsAndLeapDays) {
  EXPECT_EQ(DaysBetween({1864, 2, 28}, {1864, 3, 1}), 2);
  EXPECT_EQ(DaysBetween({1900, 2, 28}, {1900, 3, 1}), 1);
  EXPECT_EQ(DaysBetween({1864, 3, 7}, {1864, 6, 15}), 100);
  EXPECT_EQ(DaysBetween({1865, 1, 1}, {1864, 12, 31}), -1);
  CivilDate back = AddDays({1750, 1, 1}, -1);
  EXPECT_EQ(IsoDateText(back), "1749-12-31");
  EXPECT_EQ(IsoDateText(AddDays({2000, 2, 28}, 1)), "2000-02-29");
}

}  // namespace
