// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// A drop-down list answers the mouse wheel only while it has the focus: a
// stray scroll over the declination's "N" must not turn it to "S" unseen.
// Without the focus the wheel passes to the window beneath, as over any
// other control.
void IgnoreWheelWithoutFocus(QWidget* list);
