// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

#include "cli/entries/almanac_source.h"

struct CliStreams {
  std::FILE* in;
  std::FILE* out;
  std::FILE* err;
  // Draws the progress line of long logbooks on `err`: a terminal that the
  // rows are not written to.
  bool shows_progress = false;
};

// The whole program: reads the arguments after its name, works the sight or
// the logbook, and gives the exit status: 0 when every sight was worked, 1
// when some were refused, 2 on a usage error (nothing on `out`) or an input
// that cannot be read.
int RunCli(std::span<const std::string_view> args, const CliStreams& io, const AlmanacSource& almanac);
