// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A list-only drop-down list as assistive technology sees it, named by what
// it holds ("Declination, name") rather than by the item it shows ("N"),
// which it gives as its value; its one child is the list of items.
class DropDownAccessible : public QAccessibleWidget {
 public:
  explicit DropDownAccessible(QComboBox* list);
  // Whether `list` gets this interface rather than the toolkit's.
  static bool Serves(const QComboBox& list);

  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  QComboBox* list() const;
};

// Makes QAccessible build a DropDownAccessible for every list-only
// drop-down list.
void InstallDropDownAccessible();
