// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "ui/feedback/window_feedback.h"

// Counts the beeps and "Out of Range" messages instead of sounding and
// showing them, and keeps each message's line on the field and its range.
class FeedbackRecorder : public WindowFeedback {
 public:
  void Beep() override { ++beeps; }
  void OutOfRange(const QString& field_and_range) override {
    ++messages;
    ranges.push_back(field_and_range.toStdString());
  }

  int beeps = 0;
  int messages = 0;
  std::vector<std::string> ranges;
};
