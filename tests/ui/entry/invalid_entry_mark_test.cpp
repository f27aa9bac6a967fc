// SPDX-License-Identifier: MIT
// A red box is marked for a screen reader too, not by colour alone: its
// description says "Invalid entry" before the range, for as long as it is red.

#include <QAccessible>

#include "tests/ui/form8_fixture.h"

namespace {

using InvalidEntryMarkTest = Form8Fixture;

std::string Description(QWidget* box) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  return accessible == nullptr ? "<no accessible interface>" : accessible->text(QAccessible::Description).toStdString();
}

struct MarkRow {
  const char* box;
  const char* out_of_range;
  const char* marked;
  const char* unmarked;
};

TEST_F(InvalidEntryMarkTest, ARedBoxIsDescribedAsAnInvalidEntryUntilItsValueIsBackInRange) {
  const MarkRow rows[] = {
      {"txtDecDeg", "24", "Invalid entry. Range 0 to 23", "Range 0 to 23"},
      {"txtTime", "240000", "Invalid entry. Range 000000 to 235959", "Range 000000 to 235959"},
      {"txtEqTMin", "17", "Invalid entry. Range 0 to 16", "Range 0 to 16"},
  };
  for (const MarkRow& row : rows) {
    SCOPED_TRACE(row.box);
    EXPECT_EQ(Description(Widget(row.box)), row.unmarked);
    Enter(row.box, row.out_of_range);
    EXPECT_EQ(Description(Widget(row.box)), row.marked);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Description(Widget(row.box)), row.unmarked);
  }
}

TEST_F(InvalidEntryMarkTest, TheGreyOfShutLatitudeMinutesIsNoMark) {
  Enter("txtLMin", "30");
  Enter("txtLDeg", "90");
  ASSERT_FALSE(Box("txtLMin")->isEnabled());
  EXPECT_EQ(Description(Widget("txtLMin")), "Range 0 to 59.9");
  EXPECT_EQ(Description(Widget("txtLDeg")), "Invalid entry. Range 0 to 90") << "90 degrees with minutes";
}

}  // namespace
