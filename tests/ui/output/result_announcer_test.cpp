// SPDX-License-Identifier: MIT
// What a screen reader is told after a calculation: the longitude, or why
// no worked sight could be made, as a notification that leaves the focus
// where the user is.

#include <QAccessible>

#include "tests/ui/form8_fixture.h"
#include "ui/output/result_announcer.h"

namespace {

class ResultAnnouncerTest : public Form8Fixture {
 public:
  QAccessibleInterface* Notification() const {
    auto* announcer = form->findChild<ResultAnnouncer*>();
    EXPECT_NE(announcer, nullptr);
    return announcer == nullptr ? nullptr : QAccessible::queryAccessibleInterface(announcer);
  }
};

TEST_F(ResultAnnouncerTest, CalculateAnnouncesTheLongitudeOfThePrintedLine) {
  EnterReferenceSight();
  Box("txtEqTSec")->setFocus(Qt::TabFocusReason);
  QAccessibleInterface* notification = Notification();
  ASSERT_NE(notification, nullptr);
  EXPECT_EQ(notification->role(), QAccessible::Notification);
  EXPECT_EQ(notification->text(QAccessible::Name).toStdString(), "");
  form->calculate();
  ASSERT_EQ(Printed().back(), "Longitude = 067°29.7'W");
  EXPECT_EQ(notification->text(QAccessible::Name).toStdString(), "Longitude 67 degrees 29.7 minutes West");
  EXPECT_EQ(WindowFocus(), "txtEqTSec");
}

TEST_F(ResultAnnouncerTest, AFaultNoticeIsAnnouncedInFull) {
  EnterReferenceSight();
  Enter("txtHsDeg", "89");  // above the Sun's reach from 40 N at 10 N
  form->calculate();
  ASSERT_GE(Printed().size(), 2u);
  std::string spoken = Notification()->text(QAccessible::Name).toStdString();
  std::string printed;
  for (const std::string& line : Printed()) printed += (printed.empty() ? "" : " ") + line;
  EXPECT_EQ(spoken, printed);
  EXPECT_NE(spoken.find("No worked sight can be made"), std::string::npos) << spoken;
}

}  // namespace
