// SPDX-License-Identifier: MIT
#include "ui/controls/drop_down_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

#include "ui/look/accessible_factory.h"

DropDownAccessible::DropDownAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* DropDownAccessible::list() const { return static_cast<QComboBox*>(widget()); }

QString DropDownAccessible::text(QAccessible::Text kind) const {
  switch (kind) {
    case QAccessible::Name:
      return list()->accessibleName().isEmpty() ? list()->currentText() : list()->accessibleName();
    case QAccessible::Value:
      return list()->currentText();
    default:
      return QAccessibleWidget::text(kind);
  }
}

QAccessible::State DropDownAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.hasPopup = true;
  bool open = list()->view() != nullptr && list()->view()->isVisible();
  state.expandable = true;
  state.expanded = open;
  state.collapsed = !open;
  return state;
}

int DropDownAccessible::childCount() const { return list()->view() != nullptr ? 1 : 0; }

QAccessibleInterface* DropDownAccessible::child(int index) const {
  if (index != 0 || list()->view() == nullptr) return nullptr;
  return QAccessible::queryAccessibleInterface(list()->view());
}

int DropDownAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && list()->view() != nullptr && child->object() == list()->view() ? 0 : -1;
}

QStringList DropDownAccessible::actionNames() const {
  return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
}

void DropDownAccessible::doAction(const QString& action) {
  if (action != QAccessibleActionInterface::showMenuAction() && action != QAccessibleActionInterface::pressAction())
    return;
  if (list()->view() != nullptr && list()->view()->isVisible()) {
    list()->hidePopup();
    return;
  }
  // Opened the way a click opens it, through the window's own surface, so
  // that a box whose value holds the focus holds it against this as well.
  QWidget* window = list()->window();
  QWindow* surface = window->windowHandle();
  if (surface == nullptr) return;
  QPointF at = list()->mapTo(window, list()->rect().center());
  QPointF global = list()->mapToGlobal(list()->rect().center());
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(surface, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(surface, &release);
}

// The interface is made once per list, often before its name is set, so
// every list-only drop-down list gets one; editable lists keep the toolkit's,
// which also reads the typed text.
bool DropDownAccessible::Serves(const QComboBox& list) { return !list.isEditable(); }

void InstallDropDownAccessible() { InstallAccessibleFactory<QComboBox, DropDownAccessible>(); }
