// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QValidator>
#include <functional>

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

// The last gate of a box, for text set past its key filter: a screen reader,
// a voice-control program or an automation tool writes through the
// accessibility interface, which the toolkit routes through the box's
// validator and nothing else. The whole new text meets the filter a paste
// meets, and the box shows what is left of it, with a beep for what was
// refused. Text that came through the key filter or the paste filter passes
// unchanged. The toolkit cuts such text to the box's length before the gate
// sees it.
class TypableTextGate : public QValidator {
 public:
  // `dms` tells whether "DMS" is the selected angle format; `beep` sounds
  // the system's beep.
  TypableTextGate(const FieldRule& rule, std::function<bool()> dms, std::function<void()> beep, QObject* parent);
  State validate(QString& text, int& cursor) const override;

 private:
  const FieldRule& rule_;
  std::function<bool()> dms_;
  std::function<void()> beep_;
};
