// SPDX-License-Identifier: MIT
#pragma once

#include "core/reduction_fault.h"
#include "output/print_surface.h"

// In place of a worked sight that cannot be made: clears the surface and
// prints why, so that no earlier worked sight stays beside the new entries.
void PrintFaultNotice(ReductionFault fault, PrintSurface& surface);
