// SPDX-License-Identifier: MIT
#include "ui/entry/entry_menu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace {

struct MenuItem {
  const char* name;  // object name, as the toolkit names its own items
  const char* caption;  // in the toolkit's words, so that its translations apply
  QKeySequence::StandardKey shortcut;
  bool (*enabled)(const QLineEdit&);
  void (*act)(QLineEdit&);  // nullptr: Paste, which the caller supplies
  bool separator_before = false;
};

bool HasSelection(const QLineEdit& box) { return box.hasSelectedText(); }

// clang-format off
const MenuItem kItems[] = {
  {"edit-undo",   "&Undo",      QKeySequence::Undo,      [](const QLineEdit& b) { return b.isUndoAvailable(); }, [](QLineEdit& b) { b.undo(); }},
  {"edit-redo",   "&Redo",      QKeySequence::Redo,      [](const QLineEdit& b) { return b.isRedoAvailable(); }, [](QLineEdit& b) { b.redo(); }},
  {"edit-cut",    "Cu&t",       QKeySequence::Cut,       HasSelection,                                           [](QLineEdit& b) { b.cut(); }, true},
  {"edit-copy",   "&Copy",      QKeySequence::Copy,      HasSelection,                                           [](QLineEdit& b) { b.copy(); }},
  {"edit-paste",  "&Paste",     QKeySequence::Paste,
   [](const QLineEdit&) { return !QGuiApplication::clipboard()->text().isEmpty(); },                               nullptr},
  {"edit-delete", "Delete",     QKeySequence::UnknownKey, HasSelection,                                          [](QLineEdit& b) { b.del(); }},
  {"select-all",  "Select All", QKeySequence::SelectAll,
   [](const QLineEdit& b) { return !b.text().isEmpty() && b.selectedText() != b.text(); },                         [](QLineEdit& b) { b.selectAll(); }, true},
};
// clang-format on

}  // namespace

QMenu* EntryMenu(QLineEdit* box, const std::function<void()>& paste) {
  auto* menu = new QMenu(box);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  const bool show_keys = !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
  for (const MenuItem& item : kItems) {
    if (item.separator_before) menu->addSeparator();
    QString caption = QCoreApplication::translate("QLineEdit", item.caption);
    if (show_keys && item.shortcut != QKeySequence::UnknownKey)
      caption += QLatin1Char('\t') + QKeySequence(item.shortcut).toString(QKeySequence::NativeText);
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(item.name));
    action->setEnabled(!box->isReadOnly() && item.enabled(*box));
    if (item.act == nullptr) {
      QObject::connect(action, &QAction::triggered, box, paste);
    } else {
      QObject::connect(action, &QAction::triggered, box, [box, act = item.act] { act(*box); });
    }
  }
  return menu;
}
