// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <functional>

// Opens a context menu by `open` and runs `act` on it once it shows, whether
// the menu runs a loop of its own (exec) or pops up and returns (popup), by
// the time `open` returns. The menu is closed afterwards if `act` left it
// open. False if no menu showed.
inline bool WithContextMenu(const std::function<void()>& open, const std::function<void(QMenu*)>& act) {
  bool done = false;
  auto handle = [&] {
    if (done) return;
    // A menu that closes may be deleted while `act` still runs events.
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    done = true;
    act(menu);
    if (menu != nullptr && menu->isVisible()) menu->close();
  };
  QObject guard;  // ends the timer's calls when this returns
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, &guard, handle);
  timer.start();
  open();  // a menu that runs its own loop is handled inside it
  handle();  // one that popped up and returned
  return done;
}
