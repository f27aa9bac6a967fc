// SPDX-License-Identifier: MIT
// The angle format empties the minutes boxes only when it really changes:
// a click on the option that is already selected keeps what was typed.

#include "tests/ui/form8_fixture.h"

namespace {

class FormatSwitchTest : public Form8Fixture {
 public:
  void EnterMinutes() {
    Enter("txtHsDeg", "30");
    Enter("txtHsMin", "25");
    Enter("txtIEdeg", "1");
    Enter("txtIEmin", "3");
  }
  // The mouse, on the option's own circle and caption.
  void ClickOption(std::string_view name) {
    QWidget* option = Widget(name);
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, option->rect().center());
  }
  std::string Text(std::string_view box) const { return Box(box)->text().toStdString(); }
};

TEST_F(FormatSwitchTest, ClickingTheSelectedFormatKeepsTheEntries) {
  struct Row {
    const char* name;
    const char* format;  // selected first, then clicked again
  } rows[] = {{"DM.m", "optHsDMm"}, {"DMS", "optHsDMS"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClickOption(row.format);
    ASSERT_TRUE(Button(row.format)->isChecked());
    EnterMinutes();
    if (Box("txtHsSec")->isVisible()) Enter("txtHsSec", "12");
    ClickOption(row.format);
    ClickOption(row.format);
    EXPECT_TRUE(Button(row.format)->isChecked());
    EXPECT_EQ(Text("txtHsMin"), "25");
    EXPECT_EQ(Text("txtIEmin"), "3");
    EXPECT_EQ(Text("txtHsDeg"), "30");
    if (Box("txtHsSec")->isVisible()) {
      EXPECT_EQ(Text("txtHsSec"), "12");
    }
  }
}

TEST_F(FormatSwitchTest, EveryRealSwitchStillEmptiesTheMinutes) {
  for (const char* format : {"optHsDMS", "optHsDMm", "optHsDMS"}) {
    SCOPED_TRACE(format);
    EnterMinutes();
    ClickOption(format);
    ASSERT_TRUE(Button(format)->isChecked());
    EXPECT_EQ(Text("txtHsMin"), "");
    EXPECT_EQ(Text("txtIEmin"), "");
    EXPECT_EQ(Text("txtHsDeg"), "30");
    EXPECT_EQ(Box("txtHsSec")->isVisible(), std::string_view(format) == "optHsDMS");
  }
}

TEST_F(FormatSwitchTest, TheArrowKeysSwitchTheFormatAsAClickDoes) {
  EnterMinutes();
  Button("optHsDMm")->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Right);
  ASSERT_TRUE(Button("optHsDMS")->isChecked());
  EXPECT_EQ(Text("txtHsMin"), "");
  EXPECT_TRUE(Box("txtHsSec")->isVisible());
}

}  // namespace
