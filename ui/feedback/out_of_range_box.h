// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

// The modal message "Out of Range" under a caption that names the problem, with a line
// that names the field and its range, and one plain OK button: no icon in
// the box or on the button. It is wide enough for a window manager to show
// the whole caption.
std::unique_ptr<QMessageBox> MakeOutOfRangeBox(const QString& field_and_range, QWidget* owner);

// The width a window's title bar needs to show `caption` whole: the caption
// in the title-bar font, and beside it the window icon and the minimise,
// maximise and close buttons.
int CaptionRoom(const QString& caption);
