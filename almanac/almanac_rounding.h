// SPDX-License-Identifier: MIT
#pragma once

#include "almanac/apparent_sun.h"
#include "almanac/sun_almanac.h"

// The unrounded place rounded as the almanac prints it: the declination to
// 0.1' (minutes that reach 60.0 carry into the degrees) named by its sign,
// the equation of time to whole seconds (60 carries into the minutes).
// Halves go up.
SunAlmanac AlmanacFigures(const ApparentSun& sun);
