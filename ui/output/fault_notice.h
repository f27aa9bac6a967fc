// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "core/reduction_fault.h"
#include "output/print_surface.h"

// In place of a worked sight that cannot be made: clears the surface and
// prints why, so that no earlier worked sight stays beside the new entries.
void PrintFaultNotice(ReductionFault fault, PrintSurface& surface);
// The same notice when the entries themselves are refused: one paragraph
// for each reason.
void PrintEntriesNotice(const std::vector<std::string>& reasons, PrintSurface& surface);
