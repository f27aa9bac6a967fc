// SPDX-License-Identifier: MIT
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/entries/almanac_source.h"
#include "cli/run_cli.h"

namespace {

// The progress line is for a terminal on standard error that the rows are
// not written to: on the one terminal of both, the rows scrolling by are the
// progress, and a line drawn between them would land in a row's middle.
bool ShowsProgress() {
  if (isatty(STDERR_FILENO) != 1) return false;
  if (isatty(STDOUT_FILENO) != 1) return true;
  struct stat out {};
  struct stat err {};
  if (fstat(STDOUT_FILENO, &out) != 0 || fstat(STDERR_FILENO, &err) != 0) return false;
  return out.st_rdev != err.st_rdev;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  // A logbook's output is written in large pieces, not line by line.
  static char out_buffer[1 << 16];
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
  // Messages that no one watches as they come are written in pieces too:
  // the logbook flushes them before each piece of its output, so that no
  // row is written before what was told of it.
  static char err_buffer[1 << 16];
  if (isatty(STDERR_FILENO) != 1) std::setvbuf(stderr, err_buffer, _IOFBF, sizeof err_buffer);
  CliStreams io{.in = stdin, .out = stdout, .err = stderr, .shows_progress = ShowsProgress()};
  return RunCli(args, io, BuiltInAlmanac());
}
