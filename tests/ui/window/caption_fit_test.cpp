// SPDX-License-Identifier: MIT
// Every caption on the main window fits its control: in the face actually in
// use, and in each stand-in the window would take where Tahoma is missing.

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <string>
#include <vector>

#include "tests/ui/form8_fixture.h"
#include "ui/controls/caption_fit.h"
#include "ui/window/control_table.h"
#include "ui/look/window_fonts.h"

namespace {

bool HasCaption(const ControlSpec& table_row) {
  switch (table_row.kind) {
    case ControlKind::Label:
    case ControlKind::Option:
    case ControlKind::CheckBox:
    case ControlKind::Button:
    case ControlKind::CaptionedFrame:
      return !table_row.caption.empty();
    default:
      return false;
  }
}

std::vector<const ControlSpec*> CaptionedControls() {
  std::vector<const ControlSpec*> rows;
  for (const ControlSpec& table_row : Form8Controls()) {
    if (HasCaption(table_row)) rows.push_back(&table_row);
  }
  return rows;
}

// The width the caption needs inside its control, in pixels.
int NeededWidth(QWidget* control, ControlKind kind) {
  QStyle* style = control->style();
  QFontMetrics metrics(control->font());
  switch (kind) {
    case ControlKind::Label:
      return metrics.horizontalAdvance(static_cast<QLabel*>(control)->text());
    case ControlKind::Option:
      return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
             style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control) +
             metrics.horizontalAdvance(static_cast<QAbstractButton*>(control)->text());
    case ControlKind::CheckBox:
      return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control) +
             style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control) +
             metrics.horizontalAdvance(static_cast<QAbstractButton*>(control)->text());
    case ControlKind::Button:
      // The access key's "&" is not drawn; the label sits inside the frame.
      return metrics.size(Qt::TextShowMnemonic, static_cast<QAbstractButton*>(control)->text()).width() +
             2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    default:
      return 0;
  }
}

// Fails the test when the control's caption does not fit it.
void ExpectCaptionFits(QWidget* control, const ControlSpec& table_row) {
  std::string face = QFontInfo(control->font()).family().toStdString();
  if (table_row.kind == ControlKind::CaptionedFrame) {
    auto* frame = static_cast<QGroupBox*>(control);
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    int needed = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
    EXPECT_GE(label.width(), needed) << "the title's room is narrower than the title in " << face;
    EXPECT_GE(label.left(), 0);
    EXPECT_LE(label.right(), frame->width() - 1) << "the title runs past the frame in " << face;
    return;
  }
  EXPECT_LE(NeededWidth(control, table_row.kind), control->contentsRect().width())
      << "caption \"" << std::string(table_row.caption) << "\" is clipped in " << face;
  if (table_row.kind == ControlKind::Label) {
    EXPECT_LE(QFontMetrics(control->font()).height(), control->height()) << "caption cut at the foot in " << face;
  }
}

class CaptionFit : public Form8Fixture, public testing::WithParamInterface<const ControlSpec*> {};

TEST_P(CaptionFit, CaptionIsNotClipped) {
  const ControlSpec& table_row = *GetParam();
  QWidget* control = Widget(table_row.name);
  ASSERT_NE(control, nullptr);
  ExpectCaptionFits(control, table_row);
}

TEST_P(CaptionFit, CaptionIsInTheWindowFace) {
  QWidget* control = Widget(GetParam()->name);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(QFontInfo(control->font()).family(), QFontInfo(form->font()).family());
}

std::string RowName(const testing::TestParamInfo<const ControlSpec*>& row) { return std::string(row.param->name); }

INSTANTIATE_TEST_SUITE_P(EveryCaption, CaptionFit, testing::ValuesIn(CaptionedControls()), RowName);

// The window in each face it may be given: every caption, set in that face
// and fitted as the window fits it, stays whole.
class CaptionFitInStandIn : public Form8Fixture, public testing::WithParamInterface<std::string> {};

TEST_P(CaptionFitInStandIn, EveryCaptionFits) {
  QString face = QString::fromStdString(GetParam());
  if (!QFontDatabase::hasFamily(face)) GTEST_SKIP() << GetParam() << " is not installed";
  QFont font(face);
  font.setPointSizeF(WindowFont().pointSizeF());
  ASSERT_EQ(QFontInfo(font).family(), face);
  for (const ControlSpec* table_row : CaptionedControls()) {
    SCOPED_TRACE(std::string(table_row->name));
    QWidget* control = Widget(table_row->name);
    ASSERT_NE(control, nullptr);
    control->setFont(font);
    FitCaption(control);
    ExpectCaptionFits(control, *table_row);
  }
}

std::string FaceRowName(const testing::TestParamInfo<std::string>& row) {
  std::string name;
  for (char c : row.param) {
    if (c != ' ') name += c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(WindowFaces, CaptionFitInStandIn, testing::ValuesIn(WindowFaces()), FaceRowName);

}  // namespace
