// SPDX-License-Identifier: MIT
#include "almanac/sun_almanac.h"

#include <erfa.h>

#include <cmath>
#include <cstdio>
#include <utility>

#include "almanac/almanac_rounding.h"
#include "almanac/apparent_sun.h"
#include "almanac/series/sun_series.h"

namespace {

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int year, int month) {
  const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool Before(const CivilDate& a, const CivilDate& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

}  // namespace

std::string CalendarError(const CivilDate& date) {
  if (date.month < 1 || date.month > 12) {
    return "There is no month " + std::to_string(date.month) + ": months run from 1 to 12.";
  }
  int days = DaysInMonth(date.year, date.month);
  if (date.day < 1 || date.day > days) {
    return "There is no day " + std::to_string(date.day) + " in " + kMonthNames[date.month - 1] + " " +
           std::to_string(date.year) + ": it has " + std::to_string(days) + " days.";
  }
  return "";
}

namespace {

// Why the date cannot be looked up, or "" when it can.
std::string DateError(const CivilDate& date) {
  if (std::string error = CalendarError(date); !error.empty()) return error;
  if (Before(date, kFirstAlmanacDate) || Before(kLastAlmanacDate, date)) {
    return "The almanac covers " + IsoDateText(kFirstAlmanacDate) + " to " + IsoDateText(kLastAlmanacDate) + "; " +
           IsoDateText(date) + " is outside it.";
  }
  return "";
}

// Why the instant cannot be looked up, or "" when it can.
std::string InstantError(const CivilDate& date, double ut_hours) {
  std::string error = DateError(date);
  if (error.empty() && !(ut_hours >= 0 && ut_hours < 24)) error = "The time of day must be at least 0 h and under 24 h.";
  return error;
}

// The day number and the fraction of the instant, already checked.
std::pair<double, double> DayAndFraction(const CivilDate& date, double ut_hours) {
  double jd0, mjd;
  eraCal2jd(date.year, date.month, date.day, &jd0, &mjd);
  return {mjd, ut_hours / 24};
}

}  // namespace

AlmanacLookUp LookUpSun(const CivilDate& date, double ut_hours) {
  AlmanacLookUp result;
  result.error = InstantError(date, ut_hours);
  if (result.error.empty()) result.sun = AlmanacFigures(*LookUpApparentSun(date, ut_hours));
  return result;
}

std::optional<ApparentSun> LookUpApparentSun(const CivilDate& date, double ut_hours) {
  if (!InstantError(date, ut_hours).empty()) return std::nullopt;
  auto [mjd, fraction] = DayAndFraction(date, ut_hours);
  return SeriesSunAt(mjd, fraction);
}

std::optional<ApparentSun> FullModelSun(const CivilDate& date, double ut_hours) {
  if (!InstantError(date, ut_hours).empty()) return std::nullopt;
  auto [mjd, fraction] = DayAndFraction(date, ut_hours);
  return ApparentSunAtUniversalTime(mjd, fraction);
}

std::optional<CivilDate> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto digits = [&](std::size_t from, std::size_t count) -> std::optional<int> {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
  if (!year || !month || !day) return std::nullopt;
  return CivilDate{*year, *month, *day};
}

AlmanacEntryTexts EntryTexts(const SunAlmanac& sun) {
  char minutes[16];
  std::snprintf(minutes, sizeof minutes, "%.1f", sun.dec_minutes);
  return {std::to_string(sun.dec_degrees), minutes, std::to_string(sun.eqt_minutes), std::to_string(sun.eqt_seconds)};
}

std::string DeclinationWords(const SunAlmanac& sun) {
  AlmanacEntryTexts texts = EntryTexts(sun);
  // An almanac prints whole minutes in two figures: 5°02.7'.
  std::string minutes = texts.dec_min.find('.') == 1 ? "0" + texts.dec_min : texts.dec_min;
  return texts.dec_deg + "\u00B0" + minutes + "' " + (sun.dec_south ? "S" : "N");
}

std::string EquationOfTimeWords(const SunAlmanac& sun) {
  AlmanacEntryTexts texts = EntryTexts(sun);
  return texts.eqt_min + " min " + texts.eqt_sec + " s, " + (sun.sun_ahead ? "App Sun ahead" : "App Sun behind");
}

std::string IsoDateText(const CivilDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}
