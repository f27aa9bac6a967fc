// SPDX-License-Identifier: MIT
#include "cli/logbook/progress_line.h"

namespace {

constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kEvery = std::chrono::milliseconds(200);
// The clock is read once every so many rows, which costs nothing beside a
// reduction.
constexpr unsigned kRowsBetweenClockReads = 1024;

}  // namespace

ProgressLine::ProgressLine(std::FILE* err, bool shown, std::size_t total_bytes)
    : err_(err), enabled_(shown), total_bytes_(total_bytes) {}

void ProgressLine::Update(long long rows, std::size_t bytes) {
  if (!enabled_ || ++calls_ % kRowsBetweenClockReads != 0) return;
  Clock::time_point now = Clock::now();
  if (now - start_ < kQuietTime || now - last_shown_ < kEvery) return;
  last_shown_ = now;
  int width = 0;
  if (total_bytes_ > 0) {
    int percent = static_cast<int>(100.0 * static_cast<double>(bytes) / static_cast<double>(total_bytes_));
    width = std::fprintf(err_, "\rtimesight-cli: %lld rows, %d%%", rows, percent > 100 ? 100 : percent);
  } else {
    width = std::fprintf(err_, "\rtimesight-cli: %lld rows", rows);
  }
  shown_width_ = width - 1;
  std::fflush(err_);
}

void ProgressLine::Clear() {
  if (shown_width_ <= 0) return;
  std::fprintf(err_, "\r%*s\r", shown_width_, "");
  std::fflush(err_);
  shown_width_ = 0;
}
