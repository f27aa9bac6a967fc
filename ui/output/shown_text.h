// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>
#include <vector>

// The printed lines as one text, each ended by a newline: what Copy, Save
// and Print keep and what a screen reader reads.
inline QString ShownTextOf(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) {
    text += QString::fromStdString(line);
    text += QLatin1Char('\n');
  }
  return text;
}
