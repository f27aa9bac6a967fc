// SPDX-License-Identifier: MIT
// The real mouse wheel over a drop-down list, from the X server: a list
// without the focus keeps its item and the wheel goes on to the window.

#include <QComboBox>
#include <QWheelEvent>

#include "tests/ui/form8_fixture.h"
#include "tests/ui/xvfb/real_input.h"

namespace {

// Counts the wheel events that reach an object.
class WheelCounter : public QObject {
 public:
  explicit WheelCounter(QObject* watched) : watched_(watched) { watched->installEventFilter(this); }
  ~WheelCounter() override { watched_->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == watched_ && event->type() == QEvent::Wheel) ++count;
    return false;
  }

 private:
  QObject* watched_;
};

class RealWheelTest : public Form8Fixture {
 public:
  // One notch of the real wheel over the middle of a list, down (button 5)
  // or up (4); true once the list has met it.
  bool Wheel(QComboBox* list, const char* button) {
    WheelCounter reached(list);
    if (!MovePointerTo(list->mapToGlobal(list->rect().center()))) return false;
    if (!Xdotool({QStringLiteral("click"), QString::fromLatin1(button)})) return false;
    return QTest::qWaitFor([&reached] { return reached.count > 0; }, 5000);
  }
};

TEST_F(RealWheelTest, AListWithoutTheFocusKeepsItsItemAndTheWindowGetsTheWheel) {
  for (const char* name : {"cboDec", "cboL", "cboIE"}) {
    SCOPED_TRACE(name);
    auto* list = form->controlAs<QComboBox>(name);
    Box("txtTime")->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(list->hasFocus());
    WheelCounter window(form.get());
    ASSERT_TRUE(Wheel(list, "5"));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(Focused(), "txtTime");
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.count > 0; }, 2000)) << "the wheel stopped at the list";
  }
}

TEST_F(RealWheelTest, AListWithTheFocusStillTurnsWithTheWheel) {
  auto* list = form->controlAs<QComboBox>("cboDec");
  list->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(Wheel(list, "5"));
  EXPECT_EQ(list->currentText().toStdString(), "S");
  ASSERT_TRUE(Wheel(list, "4"));
  EXPECT_EQ(list->currentText().toStdString(), "N");
}

}  // namespace
