// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// How the window answers a refused key and an out-of-range entry. The window
// only calls these; the real answer is a beep and a modal message box, and a
// test puts a recorder in their place so that nothing blocks.
class WindowFeedback {
 public:
  virtual ~WindowFeedback() = default;
  virtual void Beep() = 0;
  // "Out of Range", with a line that names the field and the range it takes
  // ("Declination, degrees: 0 to 23").
  virtual void OutOfRange(const QString& field_and_range) = 0;
};
