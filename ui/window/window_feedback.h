#pragma once

// How the window answers a refused key and an out-of-range entry. The window
// only calls these; the real answer is a beep and a modal message box, and a
// test puts a recorder in their place so that nothing blocks.
class WindowFeedback {
 public:
  virtual ~WindowFeedback() = default;
  virtual void Beep() = 0;
  virtual void OutOfRange() = 0;
};
