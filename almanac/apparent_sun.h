// SPDX-License-Identifier: MIT
#pragma once

// The Sun's apparent geocentric place, unrounded, at one instant given on
// two time scales, each as a two-part Julian date (the sum is the date; the
// split keeps precision): UT1 for the Earth's rotation and TT for the
// ephemeris. Valid wherever ERFA's Earth ephemeris is (eraEpv00: 1900-2100 to
// a few milliarcseconds, degrading slowly outside; far below 0.1' over
// 1750-2150).
struct ApparentSun {
  double declination = 0;       // degrees, north positive
  double equation_of_time = 0;  // minutes of time, apparent minus mean solar time
};

ApparentSun ApparentSunAt(double ut1_jd1, double ut1_jd2, double tt_jd1, double tt_jd2);

// The same full model at a universal time given as a modified Julian day
// number (whole) and the fraction of that day, TT from it by DeltaTSeconds.
// UT1 is taken as the UT (GMT) of the log: they differ by under a second,
// which moves the declination by under 0.0001'. About 150 us an instant.
ApparentSun ApparentSunAtUniversalTime(double mjd, double day_fraction);
