// SPDX-License-Identifier: MIT
#include "ui/help/help_text.h"

#include <QtGlobal>

// Marked for translation as one text, as the window shows it.
const std::string_view kHelpText = QT_TRANSLATE_NOOP(
    "Form1",
    "This program calculates longitude using a time sight of the lower limb of the Sun.  It is not set up for use "
    "with \r\n"
    "any other body or the upper limb of the Sun.  As such, an approximation of +12' is used for the combination of "
    "\r\n"
    "semi-diameter, dip, and refraction.\r\n"
    "\r\n"
    "GMT would normally have been based on a lunar distance sight taken sometime during the day of the time \r\n"
    "sight.  This is an iterative process that starts from an assumed time and position.\r\n");
