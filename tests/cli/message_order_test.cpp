// SPDX-License-Identifier: MIT
// A long logbook's messages are buffered where no one watches them come, as
// its rows are; what is told of a row must still reach standard error before
// the row reaches standard output, so that a run cut short (the output's
// reader quits, the run is stopped) never leaves a row without its warning.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/entries/almanac_source.h"
#include "cli/run_cli.h"

namespace {

// Sun within 30° of the meridian: each row is worked and warned of.
const std::string kHeader = "gmt,dec,lat,hs,ie,eqt,sight,table,dms\n";
const std::string kWarnedRow = "22:54:36,6 15.6 S,41 38.9 S,51 46 24,1 58 09 off-rdg,4 46 behind,morning,no,yes\n";

struct Streams {
  std::string told;           // what has left standard error's buffer
  std::vector<long> untold;   // rows written to the output before their warning
  std::size_t pieces = 0;     // writes of the output
};

ssize_t Tell(void* cookie, const char* bytes, std::size_t size) {
  static_cast<Streams*>(cookie)->told.append(bytes, size);
  return static_cast<ssize_t>(size);
}

// Each csv row starts with its number; the header does not.
ssize_t WriteRows(void* cookie, const char* bytes, std::size_t size) {
  auto& s = *static_cast<Streams*>(cookie);
  ++s.pieces;
  std::string_view text(bytes, size);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    std::string_view line = text.substr(at, end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    if (line.empty() || line[0] < '0' || line[0] > '9') continue;
    long row = std::stol(std::string(line.substr(0, line.find(','))));
    if (s.told.find(": row " + std::to_string(row) + ": warning: ") == std::string::npos) s.untold.push_back(row);
  }
  return static_cast<ssize_t>(size);
}

TEST(MessageOrder, EveryRowIsWrittenAfterItsWarning) {
  std::string logbook = kHeader;
  for (int i = 0; i < 3000; ++i) logbook += kWarnedRow;  // some 300 kB of output: several pieces
  std::FILE* in = fmemopen(logbook.data(), logbook.size(), "r");
  Streams streams;
  std::FILE* out = fopencookie(&streams, "w", {nullptr, WriteRows, nullptr, nullptr});
  std::FILE* err = fopencookie(&streams, "w", {nullptr, Tell, nullptr, nullptr});
  // The output reaches the cookie as it is written; the messages wait in a
  // buffer of their own, as the program's do when standard error is a file.
  std::setvbuf(out, nullptr, _IONBF, 0);
  static char err_buffer[1 << 16];
  std::setvbuf(err, err_buffer, _IOFBF, sizeof err_buffer);
  std::vector<std::string_view> args{"--csv", "-", "--output", "csv"};
  int status = RunCli(args, CliStreams{.in = in, .out = out, .err = err}, BuiltInAlmanac());
  std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  EXPECT_EQ(status, 0);
  EXPECT_GT(streams.pieces, 3u) << "the output was not written in pieces as it went";
  EXPECT_TRUE(streams.untold.empty()) << streams.untold.size() << " rows written before their warning, the first "
                                      << streams.untold.front();
}

}  // namespace
