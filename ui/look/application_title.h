// SPDX-License-Identifier: MIT
#pragma once

// The program's name, as the desktop and assistive technology know it.
inline constexpr const char* kApplicationTitle = "timesight";
