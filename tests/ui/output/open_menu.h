// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

// A context menu as it stood once it opened: where, and each item's text,
// whether it can be chosen and its shortcut as the menu shows it.
struct OpenedMenu {
  bool opened = false;
  QPoint at;  // global
  QSize size;
  struct Item {
    std::string text;
    bool enabled = false;
    std::string shortcut;  // empty when the menu shows none
    bool operator==(const Item&) const = default;
  };
  std::vector<Item> items;
};

// Runs `open`, which opens a menu (and waits in it), reads the menu and
// closes it, choosing the item `choose` first when it is given.
inline OpenedMenu ReadMenu(const std::function<void()>& open, const std::string& choose = {}) {
  OpenedMenu read;
  QTimer::singleShot(0, [&read, choose] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    read.opened = true;
    read.at = menu->pos();
    read.size = menu->size();
    for (QAction* action : menu->actions()) {
      bool shown = action->isShortcutVisibleInContextMenu() &&
                   !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
      read.items.push_back({action->text().toStdString(), action->isEnabled(),
                            shown ? action->shortcut().toString().toStdString() : std::string()});
    }
    for (QAction* action : menu->actions()) {
      if (!choose.empty() && action->text().toStdString() == choose) action->trigger();
    }
    menu->close();
  });
  open();
  QApplication::processEvents();
  return read;
}
