// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The text of the help window: six lines, each ended by a carriage return
// and a line feed.
extern const std::string_view kHelpText;
