// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/sight_inputs.h"
#include "tests/properties/checks/entry_values.h"  // Describe

// A large sample of entries that the window's field rules let through, each
// text written the way a user types it ("5", "05", "59.9", "5.", ".5", ""),
// from a fixed seed so that every run checks the same sights. About half are
// aimed: their altitude is one the Sun really has at some hour angle there,
// so that most of them can be worked; the rest take every field at random.
std::vector<SightInputs> SightSample(std::size_t count);

inline constexpr std::size_t kSampleSize = 200000;
