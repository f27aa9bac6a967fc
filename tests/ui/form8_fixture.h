// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>
#include <string_view>

#include "tests/ui/dialogs_recorder.h"
#include "tests/ui/feedback_recorder.h"
#include "ui/window/form8.h"

// A shown, active main window whose beeps and messages are recorded and
// whose save and print dialogs answer as the test says.
class Form8Fixture : public testing::Test {
 public:
  void SetUp() override {
    form = std::make_unique<Form8>(&feedback, &dialogs);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  void TearDown() override {
    form.reset();
    QApplication::processEvents();
  }

  QWidget* Widget(std::string_view name) const {
    QWidget* w = form->control(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLineEdit* Box(std::string_view name) const { return form->controlAs<QLineEdit>(name); }
  QAbstractButton* Button(std::string_view name) const { return form->controlAs<QAbstractButton>(name); }
  std::string Focused() const {
    QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? std::string() : focus->objectName().toStdString();
  }

  // The control that has the focus within the main window, whichever
  // window is active.
  std::string WindowFocus() const {
    QWidget* focus = form->focusWidget();
    return focus == nullptr ? std::string() : focus->objectName().toStdString();
  }

  // Keys are typed into whatever has the focus, as the keyboard does.
  void Type(std::string_view keys) const {
    for (char c : keys) QTest::keyClick(QApplication::focusWidget(), c);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  void Tab() const { Key(Qt::Key_Tab); }
  void BackTab() const { Key(Qt::Key_Backtab, Qt::ShiftModifier); }

  // A click goes through the window's native surface, as the platform
  // delivers it, so it meets the toolkit's own focus handling.
  void Click(std::string_view name) const {
    QWidget* w = Widget(name);
    QPoint at = w->mapTo(form.get(), w->rect().center());
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
  }

  // Gives a box the focus by Tab and types into it.
  void Enter(std::string_view box, std::string_view keys) {
    Box(box)->setFocus(Qt::TabFocusReason);
    Type(keys);
  }

  // The sight the navigator's example works: GMT 12h30m, Dec 10°00.0' N,
  // DR L 40°00.0' N, hs 30°00.0', EqT 5 min 0 s with the Sun ahead, morning.
  void EnterReferenceSight() {
    Enter("txtTime", "123000");
    Enter("txtDecDeg", "10");
    Enter("txtDecMin", "00.0");
    Enter("txtLDeg", "40");
    Enter("txtLMin", "00.0");
    Enter("txtHsDeg", "30");
    Enter("txtHsMin", "00.0");
    Enter("txtEqTMin", "5");
    Enter("txtEqTSec", "0");
  }

  std::vector<std::string> Printed() const { return form->surface().Lines(); }

  FeedbackRecorder feedback;
  DialogsRecorder dialogs;
  std::unique_ptr<Form8> form;
};
