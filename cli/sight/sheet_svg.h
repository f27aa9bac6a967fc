// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "position/plotting_sheet.h"

// The plotting sheet as a standalone SVG picture, black and grey on white
// so that it prints as clearly as it shows: the same items, in the same
// places, as the window draws.
std::string SheetSvg(const PlottingSheet& sheet);
