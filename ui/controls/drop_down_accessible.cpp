// SPDX-License-Identifier: MIT
#include "ui/controls/drop_down_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

QAccessibleInterface* MakeDropDownAccessible(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QComboBox")) return nullptr;
  auto* list = qobject_cast<QComboBox*>(object);
  // The interface is made once per list, often before its name is set, so
  // every list-only drop-down list gets one; editable lists keep the
  // toolkit's, which also reads the typed text.
  if (list == nullptr || list->isEditable()) return nullptr;
  return new DropDownAccessible(list);
}

}  // namespace

DropDownAccessible::DropDownAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* DropDownAccessible::List() const { return static_cast<QComboBox*>(widget()); }

QString DropDownAccessible::text(QAccessible::Text kind) const {
  switch (kind) {
    case QAccessible::Name:
      return List()->accessibleName().isEmpty() ? List()->currentText() : List()->accessibleName();
    case QAccessible::Value:
      return List()->currentText();
    default:
      return QAccessibleWidget::text(kind);
  }
}

QAccessible::State DropDownAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.hasPopup = true;
  bool open = List()->view() != nullptr && List()->view()->isVisible();
  state.expandable = true;
  state.expanded = open;
  state.collapsed = !open;
  return state;
}

int DropDownAccessible::childCount() const { return List()->view() != nullptr ? 1 : 0; }

QAccessibleInterface* DropDownAccessible::child(int index) const {
  if (index != 0 || List()->view() == nullptr) return nullptr;
  return QAccessible::queryAccessibleInterface(List()->view());
}

int DropDownAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && List()->view() != nullptr && child->object() == List()->view() ? 0 : -1;
}

QStringList DropDownAccessible::actionNames() const {
  return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
}

void DropDownAccessible::doAction(const QString& action) {
  if (action != QAccessibleActionInterface::showMenuAction() && action != QAccessibleActionInterface::pressAction())
    return;
  if (List()->view() != nullptr && List()->view()->isVisible()) {
    List()->hidePopup();
    return;
  }
  // Opened the way a click opens it, through the window's own surface, so
  // that a box whose value holds the focus holds it against this as well.
  QWidget* window = List()->window();
  QWindow* surface = window->windowHandle();
  if (surface == nullptr) return;
  QPointF at = List()->mapTo(window, List()->rect().center());
  QPointF global = List()->mapToGlobal(List()->rect().center());
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(surface, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(surface, &release);
}

void InstallDropDownAccessible() {
  // Once per process: QAccessible keeps a list of factories and asks the
  // latest first.
  static const bool installed = [] {
    QAccessible::installFactory(&MakeDropDownAccessible);
    return true;
  }();
  Q_UNUSED(installed);
}
