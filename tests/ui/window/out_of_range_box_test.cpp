// SPDX-License-Identifier: MIT
// The "Out of Range" message: which field and range, a caption a window
// manager can show whole, and one plain OK button.

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "tests/ui/form8_fixture.h"
#include "ui/feedback/dialog_feedback.h"
#include "ui/feedback/out_of_range_box.h"

namespace {

using OutOfRangeBoxTest = Form8Fixture;

TEST_F(OutOfRangeBoxTest, SaysOutOfRangeAndNamesTheFieldAndItsRange) {
  std::unique_ptr<QMessageBox> box = MakeOutOfRangeBox(QStringLiteral("Declination, degrees: 0 to 23"), form.get());
  EXPECT_EQ(box->text().toStdString(), "Out of Range");
  EXPECT_EQ(box->informativeText().toStdString(), "Declination, degrees: 0 to 23");
  EXPECT_EQ(box->windowTitle(), "Entry out of range") << "a caption that names the problem";
  EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
}

TEST_F(OutOfRangeBoxTest, HasOnePlainOkButtonThatClosesIt) {
  std::unique_ptr<QMessageBox> box = MakeOutOfRangeBox(QStringLiteral("GMT: 000000 to 235959"), form.get());
  ASSERT_EQ(box->buttons().size(), 1);
  QAbstractButton* ok = box->buttons().front();
  EXPECT_EQ(ok->text().toStdString(), "OK");
  EXPECT_TRUE(ok->icon().isNull()) << "the style gives standard buttons an icon: "
                                   << box->style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons);
  EXPECT_EQ(box->defaultButton(), ok);
  EXPECT_EQ(box->escapeButton(), ok);
  box->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
  QTest::keyClick(box.get(), Qt::Key_Return);
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(box->clickedButton(), ok);
}

TEST_F(OutOfRangeBoxTest, IsWideEnoughForItsCaptionOnATitleBar) {
  std::unique_ptr<QMessageBox> box = MakeOutOfRangeBox(QStringLiteral("IE, degrees: 0 to 9"), form.get());
  box->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
  int room = CaptionRoom(box->windowTitle());
  EXPECT_GT(room, QFontMetrics(box->font()).horizontalAdvance(box->windowTitle()) + 50) << "more than Qt allows";
  EXPECT_GE(box->width(), room);
  box->close();
}

// The box opens from the event loop, so that no caller (a screen reader
// setting a text through the accessibility interface) waits on it. Asked
// twice before it opens, it opens once with the later line; asked while it
// is open, it opens once more after it closes.
TEST_F(OutOfRangeBoxTest, OpensFromTheEventLoopOnceForEachWait) {
  DialogFeedback dialogs(form.get());
  dialogs.OutOfRange(QStringLiteral("Declination, degrees: 0 to 23"));
  dialogs.OutOfRange(QStringLiteral("Latitude, degrees: 0 to 90"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "opened inside the call";
  std::vector<std::string> shown;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    shown.push_back(box->informativeText().toStdString());
    if (shown.size() == 1) dialogs.OutOfRange(QStringLiteral("GMT: 000000 to 235959"));
    box->accept();
  });
  closer.start(20);
  for (int i = 0; i < 250 && shown.size() < 2; ++i) QTest::qWait(20);
  QTest::qWait(200);  // and no third
  EXPECT_EQ(shown, (std::vector<std::string>{"Latitude, degrees: 0 to 90", "GMT: 000000 to 235959"}));
}

struct RangeRow {
  const char* box;
  const char* typed;
  bool dms;
  const char* range;
};

TEST_F(OutOfRangeBoxTest, TheMessageNamesTheBoxTypedIntoAndTheRangeOfTheFormat) {
  const RangeRow rows[] = {
      {"txtDecDeg", "24", false, "Declination, degrees: 0 to 23"},
      {"txtTime", "240000", false, "GMT: 000000 to 235959"},
      {"txtHsMin", "60", false, "Sextant altitude, minutes: 0 to 59.9"},
      {"txtIEmin", "60", true, "Index error, minutes: 0 to 59"},
      {"txtEqTMin", "17", false, "Equation of time, minutes: 0 to 16"},
  };
  for (const RangeRow& row : rows) {
    SCOPED_TRACE(row.box);
    if (row.dms) Click("optHsDMS");
    feedback.ranges.clear();
    Enter(row.box, row.typed);
    ASSERT_EQ(feedback.ranges.size(), 1u);
    EXPECT_EQ(feedback.ranges.front(), row.range);
    Box(row.box)->clear();
  }
}

}  // namespace
