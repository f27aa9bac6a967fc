// SPDX-License-Identifier: MIT
// A drop-down list turns with the wheel only while it has the focus.

#include <QComboBox>
#include <QWheelEvent>

#include "tests/ui/form8_fixture.h"

namespace {

using WheelGuardTest = Form8Fixture;

// One notch down over the middle of the list, as Qt delivers it.
bool WheelDown(QComboBox* list) {
  QPointF at = list->rect().center();
  QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(list, &wheel);
  return wheel.isAccepted();
}

TEST_F(WheelGuardTest, TheWheelTurnsNoListWithoutTheFocus) {
  for (const char* name : {"cboDec", "cboL", "cboIE"}) {
    SCOPED_TRACE(name);
    auto* list = form->controlAs<QComboBox>(name);
    Box("txtTime")->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(WheelDown(list)) << "the window beneath is offered the wheel";
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(Focused(), "txtTime");
  }
}

TEST_F(WheelGuardTest, TheWheelTurnsTheListThatHasTheFocus) {
  for (const char* name : {"cboDec", "cboL", "cboIE"}) {
    SCOPED_TRACE(name);
    auto* list = form->controlAs<QComboBox>(name);
    list->setFocus(Qt::TabFocusReason);
    WheelDown(list);
    EXPECT_EQ(list->currentIndex(), 1);
  }
}

}  // namespace
