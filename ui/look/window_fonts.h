// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Tahoma 8.25 points for the window and its controls, or the nearest sans
// serif face installed.
QFont WindowFont();

// The fixed-pitch face of the print surface (the worked sight on the screen
// and on paper), at the window font's size. A face that is not installed gives way to a metric-compatible one, or
// to any fixed-pitch face, so that the columns stay straight.
QFont SurfaceFont(std::string_view family);

// The faces tried in turn for the window: Tahoma (Debian's comes with Wine's
// fonts, with Tahoma's widths, so the captions keep the room they were laid
// out in), then the common sans serif faces.
std::vector<std::string> WindowFaces();

// The faces tried in turn for the surface's font `family`: the family itself, then
// Liberation Mono, which has Courier New's widths glyph for glyph, then
// DejaVu Sans Mono. When none is installed the system's fixed font is used.
std::vector<std::string> SurfaceFaces(std::string_view family);

// Whether a face is installed: the font database's answer, or a test's.
using FaceInstalled = std::function<bool(std::string_view face)>;

// The first of `faces` that is installed; empty when none is.
std::string FirstInstalledFace(const std::vector<std::string>& faces, const FaceInstalled& installed);
