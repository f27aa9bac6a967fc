// SPDX-License-Identifier: MIT
#include "ui/help/form1.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>

#include "ui/help/help_text.h"
#include "ui/look/twips.h"

namespace {

constexpr int kClientWidth = 7785;
constexpr int kClientHeight = 6120;
// The box is a little larger than the window, so its right and bottom edges
// lie just outside it; it keeps its size when the window is resized.
constexpr int kTextWidth = 7935;
constexpr int kTextHeight = 6135;

}  // namespace

Form1::Form1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form1"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("19th Century Time Sight Help"));
  double dpi = screen()->logicalDotsPerInchY();
  resize(TwipsToPixels(kClientWidth, dpi), TwipsToPixels(kClientHeight, dpi));

  text1_ = new QPlainTextEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(0, 0, TwipsToPixels(kTextWidth, dpi), TwipsToPixels(kTextHeight, dpi));
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text1_->setPlainText(QString::fromUtf8(kHelpText.data(), static_cast<qsizetype>(kHelpText.size())));
  // The text is there to be read and copied, not changed: the caret and the
  // selection stay for the keyboard.
  text1_->setReadOnly(true);
  text1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text1_->setAccessibleName(QStringLiteral("Help text"));
  text1_->setFocus();

  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}
