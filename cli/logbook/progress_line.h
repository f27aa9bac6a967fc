// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>

// A line on standard error that counts the rows of a long logbook, shown
// only on a terminal that the rows do not go to, and only once the work has
// taken more than a second.
class ProgressLine {
 public:
  // `total_bytes` is the input's size when known, else 0.
  ProgressLine(std::FILE* err, bool shown, std::size_t total_bytes);
  ~ProgressLine() { Clear(); }

  void Update(long long rows, std::size_t bytes);
  // Takes the line away, before a message or at the end.
  void Clear();

 private:
  using Clock = std::chrono::steady_clock;
  std::FILE* err_;
  bool enabled_;
  std::size_t total_bytes_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_shown_ = start_;
  unsigned calls_ = 0;
  int shown_width_ = 0;
};
