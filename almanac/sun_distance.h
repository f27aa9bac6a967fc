// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "almanac/sun_almanac.h"

// The Sun's distance from the Earth's centre in astronomical units at
// `ut_hours` of a civil date at Greenwich, for the semidiameter and parallax
// of an altitude; empty where LookUpSun gives an error. The Astronomical
// Almanac's low-precision formula for the Sun (section C):
// R = 1.00014 - 0.01671 cos g - 0.00014 cos 2g, g = 357.528° + 0.9856003° n,
// n days from J2000.0. It leaves out the Moon's and the planets' pull on
// the Earth: within 0.00015 AU of the full ephemeris over 1750-2150, which
// moves the semidiameter by under 0.003' and the parallax by nothing seen.
std::optional<double> SunDistanceAu(const CivilDate& date, double ut_hours);
