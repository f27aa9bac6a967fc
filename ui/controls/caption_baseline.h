// SPDX-License-Identifier: MIT
#pragma once

class QLabel;
class QLineEdit;

// Sets a caption's text on the baseline of an entry box's text, as the box
// sets it (centred in its frame), whatever the face and the screen's scale:
// a label beside a box reads as one line with what is typed there. The label
// must reach at least as far down as the box; it keeps its place and size,
// and its text only moves down inside it. Call it once both have their font
// and size.
void SetOnBaselineOf(QLabel* caption, const QLineEdit* box);
