// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "tests/monkey/window_monkey.h"
#include "tests/monkey/x_input.h"
#include "tests/ui/feedback_recorder.h"
#include "ui/window/form8.h"

namespace {

// The main window on the X server, driven by real input only.
class RealInputTest : public testing::Test {
 public:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by xvfb_monkey_test.sh";
    form = std::make_unique<Form8>(&feedback);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(x_input::FocusWindow(form->winId()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    form.reset();
    QApplication::processEvents();
  }

  QLineEdit* Box(const char* name) const { return form->controlAs<QLineEdit>(name); }
  QPoint Centre(const char* name) const {
    QWidget* w = form->control(name);
    return w->mapToGlobal(w->rect().center());
  }
  QPoint End(const char* name) const {
    QWidget* w = form->control(name);
    return w->mapToGlobal(QPoint(w->width() - 3, w->height() / 2));
  }
  std::string Focus() const { return form->focusWidget() ? form->focusWidget()->objectName().toStdString() : ""; }
  // A click into a box, then its whole text selected, as a user starts over.
  void ClickInto(const char* name) {
    ASSERT_TRUE(x_input::Click(Centre(name), 1));
    ASSERT_EQ(Focus(), name);
    ASSERT_TRUE(x_input::Key(QStringLiteral("ctrl+a")));
  }

  FeedbackRecorder feedback;
  std::unique_ptr<Form8> form;
};

TEST_F(RealInputTest, ClipboardAndPrimarySelectionMeetTheKeyFilter) {
  ClickInto("txtTime");
  ASSERT_TRUE(x_input::Offer("clipboard", QStringLiteral("12:30:00")));
  ASSERT_TRUE(x_input::Key(QStringLiteral("ctrl+v")));
  EXPECT_EQ(Box("txtTime")->text(), "123000");
  EXPECT_EQ(feedback.beeps, 1);

  ClickInto("txtDecDeg");
  ASSERT_TRUE(x_input::Offer("primary", QString::fromUtf8("\u22129")));
  ASSERT_TRUE(x_input::Click(Centre("txtDecDeg"), 2));
  EXPECT_EQ(Box("txtDecDeg")->text(), "9") << "the middle button pastes the primary selection";
  EXPECT_EQ(feedback.beeps, 2);

  ClickInto("txtLDeg");
  ASSERT_TRUE(x_input::Offer("clipboard", QString::fromUtf8("１０")));
  ASSERT_TRUE(x_input::Key(QStringLiteral("shift+Insert")));
  EXPECT_EQ(Box("txtLDeg")->text(), "10");
  EXPECT_EQ(feedback.beeps, 2) << "full-width digits are the digits they show";

  ClickInto("txtDecMin");
  ASSERT_TRUE(x_input::Type(QStringLiteral("1a.5.")));
  EXPECT_EQ(Box("txtDecMin")->text(), "1.5");
  EXPECT_EQ(feedback.beeps, 4);
}

TEST_F(RealInputTest, WhileTheFocusIsHeldNoOtherBoxTakesADragAMenuOrTheMiddleButton) {
  ClickInto("txtTime");
  ASSERT_TRUE(x_input::Type(QStringLiteral("12")));  // a half-made time holds the focus
  bool dropped = true;
  ASSERT_TRUE(x_input::DragText(QStringLiteral("30"), End("txtDecDeg"), dropped));
  EXPECT_FALSE(dropped);
  EXPECT_EQ(Box("txtDecDeg")->text(), "");
  EXPECT_EQ(Focus(), "txtTime");
  ASSERT_TRUE(x_input::Click(Centre("txtDecDeg"), 3));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu whose Paste would edit the other box";
  ASSERT_TRUE(x_input::Offer("primary", QStringLiteral("30")));
  ASSERT_TRUE(x_input::Click(Centre("txtDecDeg"), 2));
  EXPECT_EQ(Box("txtDecDeg")->text(), "");
  EXPECT_EQ(Focus(), "txtTime");

  ASSERT_TRUE(x_input::Type(QStringLiteral("3000")));
  ASSERT_TRUE(x_input::DragText(QString::fromUtf8("3\u200E0"), End("txtDecDeg"), dropped));
  EXPECT_TRUE(dropped) << "taken as a copy: the source keeps its text";
  EXPECT_EQ(Box("txtDecDeg")->text(), "30");
  EXPECT_EQ(Focus(), "txtDecDeg") << "the drop takes the focus, and the leave check holds it";
  EXPECT_EQ(feedback.messages, 1);
}

// A short monkey run whose every event is real input.
TEST_F(RealInputTest, AShortRandomRunKeepsEveryFieldRule) {
  form.reset();  // the monkey makes its own window
  constexpr int kEvents = 250;
  const auto events = MonkeyEvents(7, kEvents);
  std::string why;
  MonkeySeen seen;
  int failed = PlayMonkey(events, why, &seen, MonkeyInput::RealX);
  if (failed >= 0) {
    std::string last;
    for (int i = std::max(0, failed - 30); i <= failed; ++i) last += "  " + Describe(events[i]) + "\n";
    FAIL() << "after event " << failed << ": " << why << "\nthe events before it:\n" << last;
  }
  EXPECT_EQ(seen.events, kEvents);
  EXPECT_GT(seen.red, 5);
  EXPECT_GT(seen.held, 5);
  EXPECT_GT(seen.lookalikes, 3);
}

}  // namespace
