// SPDX-License-Identifier: MIT
// The "Sight taken in" frame as drawn: its caption at the frame's top edge
// with the border line through it, clear of the options, on the window's own
// colour; and the Morning and Afternoon circles alike and on one line.

#include <QAccessible>
#include <QImage>
#include <QRadioButton>
#include <QStyle>

#include "tests/ui/form8_fixture.h"
#include "ui/controls/places_frame.h"

namespace {

using PlacesFrameTest = Form8Fixture;

QImage Drawn(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Rows and columns of a grab are device pixels; the widget's, logical ones.
int Logical(const QImage& image, int device) { return static_cast<int>(device / image.devicePixelRatio()); }

// The first row, from the top, whose pixels between two columns (logical)
// are all `colour`: a horizontal line across them.
int FirstLineRow(const QImage& image, int from, int to, QRgb colour) {
  double ratio = image.devicePixelRatio();
  for (int y = 0; y < image.height(); ++y) {
    bool line = true;
    for (int x = static_cast<int>(from * ratio); x < static_cast<int>(to * ratio) && line; ++x) {
      line = image.pixel(x, y) == colour;
    }
    if (line) return Logical(image, y);
  }
  return -1;
}

TEST_F(PlacesFrameTest, TheBorderRunsThroughTheCaptionAtTheTopAndClearOfTheOptions) {
  auto* frame = form->controlAs<PlacesFrame>("framePlaces");
  ASSERT_NE(frame, nullptr);
  QImage image = Drawn(frame);
  QRgb border = frame->borderColour().rgb();
  QRect caption = frame->captionRect();
  // The top line, right of the caption.
  int top = FirstLineRow(image, caption.right() + 4, frame->width() - 2, border);
  ASSERT_GE(top, 0) << "no top border line";
  EXPECT_LE(std::abs(top - caption.center().y()), 1) << "the caption sits on the border line";
  EXPECT_GE(caption.top(), 0);
  EXPECT_LT(top, frame->height() / 2) << "the border starts at the frame's top";
  for (const char* name : {"optAM", "optPM"}) {
    EXPECT_LT(top, Widget(name)->y()) << name << ": the border runs through the option";
  }
}

TEST_F(PlacesFrameTest, TheInsideIsTheWindowsOwnColour) {
  auto* frame = form->controlAs<PlacesFrame>("framePlaces");
  QImage image = Drawn(frame);
  QRgb window = form->palette().color(QPalette::Window).rgb();
  double ratio = image.devicePixelRatio();
  // Between the options' foot and the bottom border, and the strip above
  // the options right of the caption.
  int options_bottom = std::max(Widget("optAM")->geometry().bottom(), Widget("optPM")->geometry().bottom());
  int off = 0;
  int seen = 0;
  for (int y = static_cast<int>((options_bottom + 2) * ratio); y < image.height() - 2 * ratio; ++y) {
    for (int x = static_cast<int>(2 * ratio); x < image.width() - 2 * ratio; ++x) {
      ++seen;
      if (image.pixel(x, y) != window) ++off;
    }
  }
  ASSERT_GT(seen, 0);
  EXPECT_EQ(off, 0) << "of " << seen << " pixels inside the frame";
}

TEST_F(PlacesFrameTest, TheCaptionIsTheFramesAccessibleName) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget("framePlaces"));
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), "Sight taken in");
  EXPECT_EQ(accessible->role(), QAccessible::Grouping);
}

// The circle as drawn in the frame: the box of pixels unlike the window in
// the option's place left of its caption, in the frame's logical coordinates.
QRectF DrawnCircle(QWidget* frame, QRadioButton* option, QRgb window) {
  QImage image = Drawn(frame);
  double ratio = image.devicePixelRatio();
  int reach = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) + 1;
  QRect place = option->geometry();
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = static_cast<int>(place.top() * ratio); y <= static_cast<int>((place.bottom() + 1) * ratio) - 1; ++y) {
    for (int x = static_cast<int>(place.left() * ratio); x < static_cast<int>((place.left() + reach) * ratio); ++x) {
      if (image.pixel(x, y) == window) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return {left / ratio, top / ratio, (right - left + 1) / ratio, (bottom - top + 1) / ratio};
}

TEST_F(PlacesFrameTest, MorningAndAfternoonHaveOneSizeOfCircleOnOneLine) {
  QRgb window = form->palette().color(QPalette::Window).rgb();
  // Each checked once, so that the dot does not decide the size.
  for (const char* checked : {"optAM", "optPM"}) {
    SCOPED_TRACE(checked);
    static_cast<QRadioButton*>(Widget(checked))->setChecked(true);
    QRectF morning = DrawnCircle(Widget("framePlaces"), form->controlAs<QRadioButton>("optAM"), window);
    QRectF afternoon = DrawnCircle(Widget("framePlaces"), form->controlAs<QRadioButton>("optPM"), window);
    ASSERT_FALSE(morning.isEmpty());
    ASSERT_FALSE(afternoon.isEmpty());
    EXPECT_EQ(morning.size(), afternoon.size());
    EXPECT_DOUBLE_EQ(morning.center().y(), afternoon.center().y());
    EXPECT_LE(morning.bottom(), Widget("optAM")->geometry().bottom() + 1.0) << "the circle is cut off";
  }
}

}  // namespace
