// SPDX-License-Identifier: MIT
// Every item the program adds to a context menu, the worked form's and each
// entry box's, has an access letter, and no two items of a menu share one.
// The boxes' editing items are the toolkit's own, in its own words.

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSet>
#include <memory>

#include "tests/ui/context_menu.h"
#include "tests/ui/form8_fixture.h"
#include "ui/window/control_table.h"

namespace {

using MenuLettersTest = Form8Fixture;

// The letter after the caption's "&", or nothing when it has none.
QChar AccessLetter(const QString& caption) {
  QString shown = caption.section(QLatin1Char('\t'), 0, 0);
  for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
    if (shown[i] != QLatin1Char('&')) continue;
    if (shown[i + 1] != QLatin1Char('&')) return shown[i + 1].toLower();
    ++i;  // "&&" is an ampersand
  }
  return {};
}

// Fails for an item of `items` the program added without an access letter,
// or a letter two items share. `standard` are the toolkit's own captions.
void ExpectLetters(const QList<QAction*>& items, const QSet<QString>& standard) {
  QSet<QChar> taken;
  int added = 0;
  for (QAction* item : items) {
    if (item->isSeparator()) continue;
    const QString caption = item->text().section(QLatin1Char('\t'), 0, 0);
    SCOPED_TRACE(caption.toStdString());
    const QChar letter = AccessLetter(caption);
    if (!standard.contains(caption)) {
      ++added;
      EXPECT_FALSE(letter.isNull()) << "no access letter";
    }
    if (letter.isNull()) continue;
    EXPECT_FALSE(taken.contains(letter)) << "the letter is taken twice";
    taken.insert(letter);
  }
  EXPECT_GT(added + static_cast<int>(taken.size()), 0) << "an empty menu";
}

TEST_F(MenuLettersTest, TheWorkedFormsMenu) {
  EnterReferenceSight();
  Click("cmdMarovel");
  QWidget* view = form->findChild<QWidget*>(QStringLiteral("outputArea"));
  ASSERT_NE(view, nullptr);
  ASSERT_GE(view->actions().size(), 5);
  ExpectLetters(view->actions(), {});
}

TEST_F(MenuLettersTest, EveryEntryBoxsMenu) {
  for (const ControlSpec& row : Form8Controls()) {
    if (row.kind != ControlKind::TextBox) continue;
    SCOPED_TRACE(std::string(row.name));
    QLineEdit* box = Box(row.name);
    if (!box->isVisible()) continue;
    box->setFocus(Qt::TabFocusReason);
    QSet<QString> standard;
    std::unique_ptr<QMenu> toolkit(box->createStandardContextMenu());
    for (QAction* item : toolkit->actions()) standard.insert(item->text().section(QLatin1Char('\t'), 0, 0));
    bool shown = WithContextMenu(
        [box] {
          QPoint at = box->rect().center();
          QContextMenuEvent open(QContextMenuEvent::Keyboard, at, box->mapToGlobal(at));
          QCoreApplication::sendEvent(box, &open);
        },
        [&standard](QMenu* menu) { ExpectLetters(menu->actions(), standard); });
    EXPECT_TRUE(shown) << "no menu";
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
}

}  // namespace
