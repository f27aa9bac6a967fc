#pragma once

#include <vector>

class QRadioButton;

// Option buttons of one frame look alike: one size of circle for all of
// them, no larger than the lowest button can show whole; and buttons side by
// side (at one top) centre circle and caption on one line, that of the lowest
// button, whatever their own heights. Their places and sizes stay as set.
void MatchOptionButtons(const std::vector<QRadioButton*>& options);
