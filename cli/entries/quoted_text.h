// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// A text from the input, in double quotes, fit to stand in a message on a
// terminal or in JSON: at most 40 characters (then "..."), and control
// characters and bytes that are not UTF-8 written as \xNN.
std::string Quoted(std::string_view text);
