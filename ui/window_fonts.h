#pragma once

#include <QFont>
#include <string_view>

// Tahoma 8.25 points for the window and its controls, or the nearest sans
// serif face installed.
QFont WindowFont();

// The fixed-pitch face the worked sight is printed in, at the window font's
// size. A face that is not installed gives way to a metric-compatible one, or
// to any fixed-pitch face, so that the columns stay straight.
QFont PrintFont(std::string_view family);
