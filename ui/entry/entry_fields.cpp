// SPDX-License-Identifier: MIT
#include "ui/entry/entry_fields.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <string>

#include "core/box_verdict.h"
#include "core/text_value.h"
#include "ui/entry/arriving_text.h"
#include "ui/entry/back_colour.h"
#include "ui/entry/entry_menu.h"
#include "ui/feedback/window_feedback.h"
#include "ui/look/texts.h"

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

// Keys that edit or move without typing a character; they never meet the
// key filter. (A paste is typing and does; it is taken before this.)
bool TypesNoCharacter(const QKeyEvent* key) {
  static constexpr QKeySequence::StandardKey kEditing[] = {
      QKeySequence::Copy, QKeySequence::Cut,       QKeySequence::Undo,
      QKeySequence::Redo, QKeySequence::SelectAll,
  };
  for (QKeySequence::StandardKey editing : kEditing) {
    if (key->matches(editing)) return true;
  }
  switch (key->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    default:
      return false;
  }
}

// The character code a key types, 0 for none.
char16_t TypedCode(const QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    default:
      break;
  }
  QString text = key->text();
  return text.isEmpty() ? char16_t{0} : text.at(0).unicode();
}

}  // namespace

EntryFields::EntryFields(const Lookup& control, QAbstractButton* dms, WindowFeedback& feedback, QObject* parent)
    : QObject(parent), dms_(dms), feedback_(feedback) {
  for (const FieldRule& rule : FieldRules()) {
    auto* edit = qobject_cast<QLineEdit*>(control(rule.field));
    auto* driven = rule.drives.empty() ? nullptr : qobject_cast<QLineEdit*>(control(rule.drives));
    boxes_.push_back({&rule, edit, driven});
  }
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    QLineEdit* edit = boxes_[i].edit;
    edit->installEventFilter(this);
    // Text is not dragged out of a box: a drag that moves it would cut the
    // box's value behind the user's back. Copy and cut do it in the open.
    edit->setDragEnabled(false);
    edit->setValidator(new TypableTextGate(
        *boxes_[i].rule, [this] { return dms_->isChecked(); }, [this] { feedback_.Beep(); }, edit));
    connect(edit, &QLineEdit::textChanged, this, [this, i] { applyChangeRule(boxes_[i]); });
  }
}

const EntryFields::Box* EntryFields::boxOf(const QObject* object) const {
  for (const Box& box : boxes_) {
    if (box.edit == object) return &box;
  }
  return nullptr;
}

FieldReading EntryFields::reading(const Box& box, const std::string& text) const {
  FieldReading reading{.text = text, .dms = dms_->isChecked()};
  if (box.driven != nullptr) reading.driven_box_value = TextValue(Utf8(box.driven->text()));
  return reading;
}

bool EntryFields::holdsFocus(const QWidget* focus) const {
  const Box* box = boxOf(focus);
  if (box == nullptr) return false;
  std::string text = Utf8(box->edit->text());
  return HoldsFocus(*box->rule, reading(*box, text));
}

namespace {

// Why a box's text is refused, in the words of its range: Latitude,
// degrees: "-" cannot be typed there ("-9"; 0 to 90).
QString RefusalReason(const FieldRule& rule, const QString& text, const BoxVerdict& verdict, bool dms) {
  QString quantity = Translated("FieldRule", rule.quantity);
  QString range = Translated("FieldRule", RangeOf(rule, dms));
  QString quoted = QLatin1Char('"') + text + QLatin1Char('"');
  if (verdict.kind == BoxVerdict::NotTaken) {
    // The whole character at the byte the filter stopped at.
    QString rest = QString::fromStdString(Utf8(text).substr(verdict.at));
    QString refused = rest.left(rest.size() > 1 && rest.at(0).isHighSurrogate() ? 2 : 1);
    return QCoreApplication::translate("EntryFields", "%1: \"%2\" cannot be typed there (%3; %4)")
        .arg(quantity, refused, quoted, range);
  }
  if (verdict.kind == BoxVerdict::TooLong) {
    return QCoreApplication::translate("EntryFields", "%1: %2 has more characters than the box holds (%3)")
        .arg(quantity, quoted, range);
  }
  return QCoreApplication::translate("EntryFields", "%1: %2 is not taken (%3)").arg(quantity, quoted, range);
}

}  // namespace

std::vector<std::string> EntryFields::markUntypable(QLineEdit** first) {
  std::vector<std::string> reasons;
  *first = nullptr;
  for (const Box& box : boxes_) {
    QString text = box.edit->text();
    double driven = box.driven != nullptr ? TextValue(Utf8(box.driven->text())) : 0.0;
    BoxVerdict verdict = JudgeBox(*box.rule, Utf8(text), dms_->isChecked(), driven);
    bool refused = verdict.kind == BoxVerdict::NotTaken || verdict.kind == BoxVerdict::TooLong || verdict.holds;
    if (!refused) continue;
    QString reason = RefusalReason(*box.rule, text, verdict, dms_->isChecked());
    MarkRefused(box.edit, reason);
    reasons.push_back(Utf8(reason));
    if (*first == nullptr) *first = box.edit;
  }
  return reasons;
}

void EntryFields::applyChangeRule(const Box& box) {
  std::string text = Utf8(box.edit->text());
  double value = TextValue(text);
  if (box.driven != nullptr) {
    // At the pole a latitude has no minutes: shut them while the degrees
    // read 90, and let them be typed again when they do not.
    if (value != 90.0) box.driven->setEnabled(true);
    if (value == 90.0) {
      box.driven->setEnabled(false);
      SetBackColour(box.driven, BackColour::Grey);
    }
  }
  SetBackColour(box.edit, BackColour::Normal);
  if (box.rule->out_of_range(reading(box, text))) {
    SetBackColour(box.edit, BackColour::Error);
    feedback_.OutOfRange(QString::fromStdString(RangeText(*box.rule, dms_->isChecked(), TranslatedUtf8)));
  }
  // The grey stays on minutes that the degrees leave by going above 90.
  if (box.driven != nullptr && value < 90.0) SetBackColour(box.driven, BackColour::Normal);
}

bool EntryFields::filterKey(const Box& box, QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->matches(QKeySequence::Paste)) {
    insertArriving(box, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    return true;
  }
  if (TypesNoCharacter(key)) return false;
  char16_t typed = TypedCode(key);
  if (typed == 0) return false;  // a bare modifier, an arrow, a function key
  if (LetsThrough(*box.rule, typed, Utf8(box.edit->text()), dms_->isChecked())) return false;
  feedback_.Beep();
  return true;  // the character is discarded
}

// Text composed through an input method or a compose key is typed too, and
// comes whole as a paste does: the box takes what the filter lets through.
bool EntryFields::filterComposed(const Box& box, QEvent* event) {
  auto* composed = static_cast<QInputMethodEvent*>(event);
  if (composed->commitString().isEmpty()) return false;
  ArrivingText arriving = Admit(*box.rule, *box.edit, composed->commitString(), dms_->isChecked());
  if (arriving.beep) feedback_.Beep();
  composed->setCommitString(arriving.fits, composed->replacementStart(), composed->replacementLength());
  return false;
}

// One beep for the whole piece, however many characters it loses; a piece
// that keeps nothing leaves the box, and its selection, as they were.
void EntryFields::insertArriving(const Box& box, const QString& incoming) {
  if (incoming.isEmpty() || !reachable(box)) return;
  ArrivingText arriving = Admit(*box.rule, *box.edit, incoming, dms_->isChecked());
  if (arriving.beep) feedback_.Beep();
  if (!arriving.fits.isEmpty()) box.edit->insert(arriving.fits);
}

QMenu* EntryFields::editMenu(QLineEdit* edit) {
  const Box* box = boxOf(edit);
  if (box == nullptr) return nullptr;
  return EntryMenu(edit, [this, box] {
    insertArriving(*box, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
  });
}

bool EntryFields::showContextMenu(const Box& box, QEvent* event) {
  if (!reachable(box)) return true;  // its Paste would edit a box the focus cannot reach
  // A box with a menu of its own builds it on EditMenu.
  if (box.edit->contextMenuPolicy() == Qt::CustomContextMenu) return false;
  QMenu* menu = editMenu(box.edit);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
  return true;
}

// The middle button pastes the primary selection where the platform has one.
bool EntryFields::filterMiddleClick(const Box& box, QEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || !clipboard->supportsSelection()) return false;
  box.edit->deselect();
  insertArriving(box, clipboard->text(QClipboard::Selection));
  return true;
}

// Text may arrive only in a box that the focus could reach: not in one the
// latitude rule has shut, nor in any box but the one a leave check holds.
bool EntryFields::reachable(const Box& box) const {
  if (!box.edit->isEnabled()) return false;
  const QWidget* focus = box.edit->window()->focusWidget();
  return focus == box.edit || !holdsFocus(focus);
}

bool EntryFields::filterDrop(const Box& box, QEvent* event) {
  auto* drop = static_cast<QDropEvent*>(event);  // entering and moving drags are drops too
  // A drop is typing where the text falls, and it takes the focus there, so
  // that the box's leave check then guards what it brought.
  if (!reachable(box) || !drop->mimeData()->hasText()) {
    drop->ignore();
    return true;
  }
  // The source keeps its text: what arrives is not always what left. The
  // source learns that while the drag moves, before the drop.
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (event->type() != QEvent::Drop) return true;
  if (box.edit->window()->focusWidget() != box.edit) box.edit->setFocus(Qt::MouseFocusReason);
  box.edit->deselect();
  box.edit->setCursorPosition(box.edit->cursorPositionAt(drop->position().toPoint()));
  insertArriving(box, drop->mimeData()->text());
  return true;
}

bool EntryFields::eventFilter(QObject* watched, QEvent* event) {
  const Box* box = boxOf(watched);
  if (box == nullptr) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      return filterKey(*box, event);
    case QEvent::InputMethod:
      return filterComposed(*box, event);
    case QEvent::ContextMenu:
      return showContextMenu(*box, event);
    case QEvent::MouseButtonRelease:
      return filterMiddleClick(*box, event);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return filterDrop(*box, event);
    case QEvent::FocusIn: {
      Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) box->edit->selectAll();
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
