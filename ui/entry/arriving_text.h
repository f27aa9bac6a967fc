// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "core/field_rule.h"

class QLineEdit;

// What a box takes of text that arrives whole, by paste, drop or input
// method, in place of its selection at the cursor.
struct ArrivingText {
  QString fits;       // the characters the box takes
  bool beep = false;  // something was refused, or did not fit
};

// The text is normalised first (NFKC), so that full-width and other
// compatibility digits are read as the digits they show; then each character
// meets the key filter, as if typed after the text that stays; then what
// exceeds the box's maximum length is cut, as typing would stop there.
ArrivingText Admit(const FieldRule& rule, const QLineEdit& box, const QString& incoming, bool dms);
