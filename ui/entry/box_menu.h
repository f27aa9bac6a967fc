// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QObject;

// Opens the menu that `make` gives for `box` where the user asks for a
// context menu, and deletes it once it closes; `context` ends the link.
void OpenMenuOnRequest(QLineEdit* box, QObject* context, std::function<QMenu*(QLineEdit*)> make);

// Adds to a box's editing menu, after a separator, the item that opens
// another window: its name `action_name`, its caption `text` with the
// window's `shortcut` shown beside it, usable only while `usable`. The menu
// is named `menu_name`. Returns the item, for its trigger to be joined.
QAction* AddWindowItem(QMenu* menu, const char* menu_name, const QString& text, const char* action_name,
                       const QKeySequence& shortcut, bool usable);
