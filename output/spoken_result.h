// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "core/sight_work.h"

// The longitude of a worked sight as a screen reader says it, with the
// figures of the printed line: "Longitude 67 degrees 29.7 minutes West".
std::string SpokenLongitude(const SightWork& w);

// Printed lines read as one passage, for a notice that is not a worked sight.
std::string SpokenLines(const std::vector<std::string>& lines);
