// SPDX-License-Identifier: MIT
#pragma once

#include "core/correction_settings.h"

// The corrections chosen in the window, kept between runs in the user's
// settings (QSettings, organisation and application "timesight"). A value
// that is missing, unreadable or out of its range reads as the default, so
// a damaged file never stops the program or works a refused value.
CorrectionSettings LoadCorrectionSettings();
void SaveCorrectionSettings(const CorrectionSettings& settings);
