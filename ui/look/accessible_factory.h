// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>

// Makes QAccessible build an `Interface` for every object of the class
// `Widget` (as its meta-object names it: a subclass without a meta-object of
// its own goes by its base's name), unless `Interface::Serves(widget)` says
// otherwise. Once per process: QAccessible keeps a list of factories and
// asks each, the latest first.
template <class Widget, class Interface>
void InstallAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory([](const QString& class_name, QObject* object) -> QAccessibleInterface* {
      if (class_name != QLatin1String(Widget::staticMetaObject.className())) return nullptr;
      auto* widget = qobject_cast<Widget*>(object);
      if (widget == nullptr) return nullptr;
      if constexpr (requires { Interface::Serves(*widget); }) {
        if (!Interface::Serves(*widget)) return nullptr;
      }
      return new Interface(widget);
    });
    return true;
  }();
  Q_UNUSED(installed);
}
