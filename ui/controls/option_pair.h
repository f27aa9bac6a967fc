// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

class QRadioButton;
class WindowStyle;

// Option buttons of one frame look alike: one size of circle for all of
// them, no larger than the lowest button can show whole; and buttons side by
// side (at one top) centre circle and caption on one line, that of the lowest
// button, whatever their own heights. Their places and sizes stay as set;
// the buttons that need either take the window's style, which must outlive
// them or be taken back from them first.
void MatchOptionButtons(const std::vector<QRadioButton*>& options, WindowStyle& style);
