// SPDX-License-Identifier: MIT
#include "ui/help/form1.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

#include "ui/help/help_text.h"
#include "ui/look/texts.h"
#include "ui/look/twips.h"

namespace {

constexpr int kClientWidth = 7785;
constexpr int kClientHeight = 6120;
// The box is a little larger than the window, so its left and bottom edges
// lie just outside it, its scroll bar on the right inside; it keeps its size
// when the window is resized.
constexpr int kTextWidth = 7935;
constexpr int kTextHeight = 6135;

// The help text's box, whose text can keep clear of what stands over its
// foot.
class HelpTextBox : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  // Its text keeps clear of `left` pixels at its left and `foot` at its foot.
  void keepClear(int left, int foot) { setViewportMargins(left, 0, 0, foot); }
};

}  // namespace

Form1::Form1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form1"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("19th Century Time Sight Help"));
  double dpi = screen()->logicalDotsPerInchY();
  resize(TwipsToPixels(kClientWidth, dpi), TwipsToPixels(kClientHeight, dpi));

  text1_ = new HelpTextBox(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  const int overhang = TwipsToPixels(kTextWidth - kClientWidth, dpi);
  text1_->setGeometry(-overhang, 0, TwipsToPixels(kTextWidth, dpi), TwipsToPixels(kTextHeight, dpi));
  // The keys and windows run past the box's height: a scroll bar as needed.
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text1_->setPlainText(HelpWindowText());
  // The text is there to be read and copied, not changed: the caret and the
  // selection stay for the keyboard.
  text1_->setReadOnly(true);
  text1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text1_->setAccessibleName(tr("Help text"));
  text1_->setFocus();

  // The fixed text stays as it is; the keys stand below it in the box.
  keys_ = new QLabel(this);
  keys_->setObjectName(QStringLiteral("lblKeys"));
  keys_->setTextFormat(Qt::PlainText);
  keys_->setWordWrap(true);
  keys_->setText(
      tr("Keys: Ctrl+K opens Corrections…, where the fixed +12' (the book's) can give way to the full "
         "corrections for height of eye, refraction, semi-diameter and parallax (for a real sight); Ctrl+L opens "
         "the Almanac…; Ctrl+M opens Check my work…, where a student's worked form is checked line by line and "
         "its slip named (also in the worked form's context menu); F1 opens this help. Corrections and the "
         "Almanac are also in the context menus of the boxes."));
  int margin = TwipsToPixels(120, dpi);
  // Beside the box's scroll bar, not over it.
  const int bar = text1_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text1_);
  keys_->setGeometry(margin, TwipsToPixels(kClientHeight - 1500, dpi),
                     TwipsToPixels(kClientWidth, dpi) - 2 * margin - bar, TwipsToPixels(1300, dpi));
  keys_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  keys_->raise();
  // The box's text starts inside the window, and ends above the keys instead
  // of running on under them: its lowest lines scroll into view.
  static_cast<HelpTextBox*>(text1_)->keepClear(overhang, text1_->height() - keys_->y());

  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}
