// SPDX-License-Identifier: MIT
#pragma once

#include "almanac/apparent_sun.h"

// A second, independent route to the Sun's apparent place, used only to
// measure the almanac's: TDB from TT with eraDtdb; the light time iterated
// on the Sun's barycentric position from eraEpv00 at the time of emission;
// annual aberration; the CIO-based (IAU 2006/2000A) frame of eraC2i06a; and
// the hour angle from the Earth rotation angle, not from sidereal time.
ApparentSun ReferenceSunAt(double ut1_jd1, double ut1_jd2, double tt_jd1, double tt_jd2);
