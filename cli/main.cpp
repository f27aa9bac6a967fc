// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/entries/almanac_source.h"
#include "cli/run_cli.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  // A logbook's output is written in large pieces, not line by line.
  static char out_buffer[1 << 16];
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
  CliStreams io{.in = stdin, .out = stdout, .err = stderr, .err_is_terminal = isatty(STDERR_FILENO) == 1};
  return RunCli(args, io, BuiltInAlmanac());
}
