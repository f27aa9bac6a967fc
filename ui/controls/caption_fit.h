// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Tahoma's stand-ins set some captions a pixel or a few wider than the face
// the window was laid out in. Such a caption is drawn a little tighter, so
// that its end is not cut off or hidden under the control beside it; a
// caption that fits is left as it is. Serves labels, option buttons, check
// boxes and command buttons; call it once the control has its font and size.
void FitCaption(QWidget* control);
