// SPDX-License-Identifier: MIT
#pragma once

// The program's title: the caption of its message boxes.
inline constexpr const char* kApplicationTitle = "timesight";
