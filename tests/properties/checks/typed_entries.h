// SPDX-License-Identifier: MIT
#pragma once

#include "core/sight_inputs.h"

// The entries as the window holds them after the navigator typed each text,
// character by character, into its box: the key filter drops what it
// refuses, a backspace takes back the last character, and a full box takes
// nothing more. The option groups hold exactly one of each pair (`Morning`
// and `SunAhead` decide), and Calculate empties the hidden seconds boxes
// of DM.m.
//
// Returns false when the window would not calculate these entries at all:
// a box whose leave check fails holds the focus, so that "&Calculate" cannot
// be pressed (the equation-of-time boxes only flag), or the index error is
// not one of the picker's kinds.
bool TypeEntries(const SightInputs& raw, SightInputs& typed);
