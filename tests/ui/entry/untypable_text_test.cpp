// SPDX-License-Identifier: MIT
// Text set past the key filter: through the accessibility interface, as a
// screen reader or an automation tool sets it, and whatever reaches the boxes
// when "Calculate" runs.
#include <QAccessible>
#include <QAccessibleEditableTextInterface>

#include "tests/ui/form8_fixture.h"

namespace {

bool Red(QLineEdit* box) { return box->palette().color(QPalette::Active, QPalette::Base) == QColor(255, 0, 0); }

enum class Way { Value, Replace, Insert };

struct SetCase {
  const char* name;
  const char* box;
  const char* text;   // UTF-8, set whole through the accessibility interface
  const char* shown;  // what the box shows
  int beeps;
};

// The texts a screen reader was seen to set, and what typing makes of them.
const SetCase kSetCases[] = {
    {"MinusBeforeLatitude", "txtLDeg", "-9", "9", 1},
    {"FullWidthLatitude", "txtLDeg", "１２", "12", 0},
    {"ColonInTime", "txtTime", "12:30", "1230", 1},
    {"ExponentInMinutes", "txtLMin", "1e1", "11", 1},
    {"SpaceInMinutes", "txtDecMin", "0 5", "05", 1},
    {"SecondPointDropped", "txtDecMin", "1..5", "1.5", 1},
    {"DigitsPassUnchanged", "txtHsDeg", "145", "145", 0},
};

class AccessibleTextTest : public Form8Fixture, public testing::WithParamInterface<std::tuple<SetCase, Way>> {};

TEST_P(AccessibleTextTest, TheBoxShowsWhatTypingWouldMake) {
  const auto& [c, way] = GetParam();
  QLineEdit* box = Box(c.box);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  ASSERT_NE(accessible, nullptr);
  QString text = QString::fromUtf8(c.text);
  switch (way) {
    case Way::Value:
      accessible->setText(QAccessible::Value, text);
      break;
    case Way::Replace:
      box->setText(QStringLiteral("7"));
      accessible->editableTextInterface()->replaceText(0, 1, text);
      break;
    case Way::Insert:
      accessible->editableTextInterface()->insertText(0, text);
      break;
  }
  EXPECT_EQ(box->text().toStdString(), c.shown);
  EXPECT_EQ(feedback.beeps, c.beeps);
}

std::string CaseName(const testing::TestParamInfo<std::tuple<SetCase, Way>>& info) {
  static const char* kWays[] = {"Value", "Replace", "Insert"};
  return std::string(std::get<0>(info.param).name) + "_" + kWays[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Texts, AccessibleTextTest,
                         testing::Combine(testing::ValuesIn(kSetCases),
                                          testing::Values(Way::Value, Way::Replace, Way::Insert)),
                         CaseName);

using CalculateCheckTest = Form8Fixture;

// A box left with a text its leave check would hold, while the focus is
// elsewhere: nothing is worked, the box is marked with its reason and takes
// the focus, and the earlier worked sight does not stay beside it.
TEST_F(CalculateCheckTest, ATextTypingCouldNotLeaveIsMarkedAndNotWorked) {
  EnterReferenceSight();
  Click("cmdMarovel");
  ASSERT_EQ(Printed().back(), "Longitude = 067°29.7'W");

  Box("txtTime")->setText(QStringLiteral("1230"));
  Box("txtHsDeg")->setText(QStringLiteral("150"));
  Button("cmdMarovel")->setFocus();
  form->calculate();

  std::vector<std::string> printed = Printed();
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(printed[0], "No worked sight can be made from these entries.");
  EXPECT_EQ(printed[1], "GMT: \"1230\" is not taken (000000 to 235959)");
  EXPECT_EQ(printed[2], "Sextant altitude, degrees: \"150\" is not taken (0 to 145)");
  EXPECT_TRUE(Red(Box("txtTime")));
  EXPECT_EQ(Box("txtTime")->accessibleDescription(),
            "Invalid entry. GMT: \"1230\" is not taken (000000 to 235959)");
  EXPECT_EQ(Focused(), "txtTime");

  // Put right, the box loses its mark and the sight is worked again.
  Box("txtTime")->setText(QStringLiteral("123000"));
  EXPECT_FALSE(Red(Box("txtTime")));
  EXPECT_EQ(Box("txtTime")->accessibleDescription(), "");
  Box("txtHsDeg")->setText(QStringLiteral("30"));
  Button("cmdMarovel")->setFocus();
  form->calculate();
  EXPECT_EQ(Printed().back(), "Longitude = 067°29.7'W");
}

// What typing can leave is worked as before: an equation of time out of its
// range has no leave check, and a latitude of 90 with minutes is only red.
TEST_F(CalculateCheckTest, WhatTypingCanLeaveIsStillWorked) {
  EnterReferenceSight();
  Enter("txtEqTMin", "17");
  Tab();
  form->calculate();
  EXPECT_NE(Printed().front(), "No worked sight can be made from these entries.");
}

}  // namespace
