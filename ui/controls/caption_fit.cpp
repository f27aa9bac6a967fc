// SPDX-License-Identifier: MIT
#include "ui/controls/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The width the style leaves for the caption beside an indicator or inside
// a button's frame.
int ButtonCaptionRoom(const QAbstractButton* button) {
  QStyleOptionButton look;
  look.initFrom(button);
  look.text = button->text();
  QStyle::SubElement contents = qobject_cast<const QRadioButton*>(button) != nullptr ? QStyle::SE_RadioButtonContents
                                : qobject_cast<const QCheckBox*>(button) != nullptr  ? QStyle::SE_CheckBoxContents
                                                                                      : QStyle::SE_PushButtonContents;
  return button->style()->subElementRect(contents, &look, button).width();
}

}  // namespace

void FitCaption(QWidget* control) {
  QString caption;
  int room = 0;
  if (auto* label = qobject_cast<QLabel*>(control)) {
    caption = label->text();
    room = label->contentsRect().width();
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    // The access key's "&" is not drawn.
    caption = button->text().remove(QLatin1Char('&'));
    room = ButtonCaptionRoom(button);
  } else {
    return;
  }
  // A single letter cannot be drawn tighter.
  if (caption.size() < 2) return;
  int excess = QFontMetrics(control->font()).horizontalAdvance(caption) - room;
  if (excess <= 0) return;
  QFont tighter = control->font();
  tighter.setLetterSpacing(QFont::AbsoluteSpacing,
                           -static_cast<double>(excess + 1) / static_cast<double>(caption.size() - 1));
  control->setFont(tighter);
}
