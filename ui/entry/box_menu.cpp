// SPDX-License-Identifier: MIT
#include "ui/entry/box_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <utility>

void OpenMenuOnRequest(QLineEdit* box, QObject* context, std::function<QMenu*(QLineEdit*)> make) {
  box->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(box, &QWidget::customContextMenuRequested, context, [box, make = std::move(make)](const QPoint& at) {
    QMenu* menu = make(box);
    menu->exec(box->mapToGlobal(at));
    delete menu;
  });
}

QAction* AddWindowItem(QMenu* menu, const char* menu_name, const QString& text, const char* action_name,
                       const QKeySequence& shortcut, bool usable) {
  menu->setObjectName(QString::fromLatin1(menu_name));
  menu->addSeparator();
  QAction* item = menu->addAction(text);
  item->setObjectName(QString::fromLatin1(action_name));
  item->setShortcut(shortcut);
  item->setEnabled(usable);
  return item;
}
