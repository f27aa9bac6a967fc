// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// A text from the input, in double quotes, fit to stand in a message on a
// terminal or in JSON: at most 40 characters (then "..."), and control
// characters and bytes that are not UTF-8 written as \xNN.
std::string Quoted(std::string_view text);

// A name from the user (a file, an option) as it leads a message: as it is
// when it shows plainly, else as Quoted() gives it, so that no byte of it
// reaches the terminal raw.
std::string ShownName(std::string_view name);
