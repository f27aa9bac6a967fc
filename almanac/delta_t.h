// SPDX-License-Identifier: MIT
#pragma once

// Delta T = TT - UT in seconds at a decimal year (2000.0 is 2000 January 1
// 0h). Espenak and Meeus, "Polynomial Expressions for Delta T", NASA
// eclipse web site (Five Millennium Canon of Solar Eclipses, 2006); the
// pieces used here cover 1700 to 2150, and past 2150 the long-term parabola.
// Their uncertainty, about a second in 1750 and a fraction of one since 1900,
// moves the Sun's declination by under 0.001'.
double DeltaTSeconds(double decimal_year);
