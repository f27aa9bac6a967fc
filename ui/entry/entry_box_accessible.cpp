// SPDX-License-Identifier: MIT
#include "ui/entry/entry_box_accessible.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

#include "ui/look/accessible_factory.h"
#include "ui/look/box_text_line.h"

EntryBoxAccessible::EntryBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

bool EntryBoxAccessible::Serves(const QLineEdit& box) {
  const QObject* owner = box.parent();
  return box.echoMode() == QLineEdit::Normal && qobject_cast<const QAbstractSpinBox*>(owner) == nullptr &&
         qobject_cast<const QComboBox*>(owner) == nullptr;
}

QLineEdit* EntryBoxAccessible::box() const { return static_cast<QLineEdit*>(widget()); }

void* EntryBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString EntryBoxAccessible::text(QAccessible::Text kind) const {
  QString said = kind == QAccessible::Value ? box()->text() : QString();
  if (said.isEmpty()) said = QAccessibleWidget::text(kind);
  if (said.isEmpty() && kind == QAccessible::Description) said = box()->placeholderText();
  return said;
}

// A value the box's validator would refuse whole is not set, as the toolkit
// does; a partial one goes in and meets the box's rules there.
void EntryBoxAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind != QAccessible::Value) {
    QAccessibleWidget::setText(kind, text);
    return;
  }
  QString value = text;
  int at = 0;
  if (box()->validator() != nullptr && box()->validator()->validate(value, at) != QValidator::Acceptable) return;
  box()->setText(value);
}

QAccessible::State EntryBoxAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = box()->isReadOnly();
  state.editable = !box()->isReadOnly();
  state.selectableText = true;
  return state;
}

void EntryBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !box()->hasSelectedText()) return;
  *startOffset = box()->selectionStart();
  *endOffset = box()->selectionEnd();
}

int EntryBoxAccessible::selectionCount() const { return box()->hasSelectedText() ? 1 : 0; }

void EntryBoxAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void EntryBoxAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) box()->deselect();
}

void EntryBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) box()->setSelection(startOffset, endOffset - startOffset);
}

int EntryBoxAccessible::cursorPosition() const { return box()->cursorPosition(); }

void EntryBoxAccessible::setCursorPosition(int position) { box()->setCursorPosition(position); }

QString EntryBoxAccessible::text(int startOffset, int endOffset) const {
  if (startOffset < 0 || endOffset < startOffset) return {};
  return box()->text().mid(startOffset, endOffset - startOffset);
}

// Offset -2 is the caret's, as for the toolkit's boxes.
QString EntryBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const {
  return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                    startOffset, endOffset);
}

QString EntryBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const {
  return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                   startOffset, endOffset);
}

QString EntryBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const {
  return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, boundaryType, startOffset,
                                                endOffset);
}

int EntryBoxAccessible::characterCount() const { return static_cast<int>(box()->text().size()); }

// The boxes are wider than any text they take, so that it never scrolls.
QRect EntryBoxAccessible::characterRect(int offset) const {
  const QString shown = box()->text();
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics = box()->fontMetrics();
  const QRect line = BoxTextLine(*box());
  QRect cell(line.left() + metrics.horizontalAdvance(shown.left(offset)), line.top(),
             metrics.horizontalAdvance(shown.mid(offset, 1)), line.height());
  return {box()->mapToGlobal(cell.topLeft()), cell.size()};
}

int EntryBoxAccessible::offsetAtPoint(const QPoint& point) const {
  return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void EntryBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
  box()->setCursorPosition(endIndex);
  box()->setCursorPosition(startIndex);
}

QString EntryBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  Q_UNUSED(offset);
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

void EntryBoxAccessible::deleteText(int startOffset, int endOffset) {
  box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
}

void EntryBoxAccessible::insertText(int offset, const QString& text) {
  box()->setText(box()->text().insert(offset, text));
}

void EntryBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}

void InstallEntryBoxAccessible() { InstallAccessibleFactory<QLineEdit, EntryBoxAccessible>(); }
