// SPDX-License-Identifier: MIT
#pragma once

#include "output/print_surface.h"
#include "position/noon_latitude.h"

// Prints the five lines of the latitude by meridian altitude from a record
// that WorkNoonLatitude has filled without a refusal, in the worked sight's
// layout: the same surface, top, font and title column, the observed
// altitude as the time sight prints it, then the zenith distance, the
// declination and the latitude with their names, their figures in one
// column so that the addition reads down it.
void DisplayNoonSight(const NoonWork& w, PrintSurface& surface);
