#pragma once

#include "ui/window/window_feedback.h"

// Counts the beeps and "Out of Range" messages instead of sounding and
// showing them.
class FeedbackRecorder : public WindowFeedback {
 public:
  void Beep() override { ++beeps; }
  void OutOfRange() override { ++messages; }

  int beeps = 0;
  int messages = 0;
};
