#include "ui/entry/entry_fields.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <string>

#include "core/text_value.h"
#include "ui/entry/back_colour.h"
#include "ui/window/window_feedback.h"

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

// Keys that edit or move without typing a character; they never meet the
// key filter (a paste still meets the box's length limit and range test).
bool TypesNoCharacter(const QKeyEvent* key) {
  static constexpr QKeySequence::StandardKey kEditing[] = {
      QKeySequence::Copy, QKeySequence::Cut,  QKeySequence::Paste,
      QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll,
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
    connect(edit, &QLineEdit::textChanged, this, [this, i] { Changed(boxes_[i]); });
  }
}

const EntryFields::Box* EntryFields::BoxOf(const QObject* object) const {
  for (const Box& box : boxes_) {
    if (box.edit == object) return &box;
  }
  return nullptr;
}

FieldReading EntryFields::Reading(const Box& box, const std::string& text) const {
  FieldReading reading{.text = text, .dms = dms_->isChecked()};
  if (box.driven != nullptr) reading.driven_box_value = TextValue(Utf8(box.driven->text()));
  return reading;
}

bool EntryFields::HoldsFocus(const QWidget* focus) const {
  const Box* box = BoxOf(focus);
  if (box == nullptr || box->rule->holds_focus == nullptr) return false;
  std::string text = Utf8(box->edit->text());
  return box->rule->holds_focus(Reading(*box, text));
}

void EntryFields::Changed(const Box& box) {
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
  if (box.rule->out_of_range(Reading(box, text))) {
    SetBackColour(box.edit, BackColour::Error);
    feedback_.OutOfRange(QString::fromStdString(RangeText(*box.rule, dms_->isChecked())));
  }
  // The grey stays on minutes that the degrees leave by going above 90.
  if (box.driven != nullptr && value < 90.0) SetBackColour(box.driven, BackColour::Normal);
}

bool EntryFields::FilterKey(const Box& box, QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  if (TypesNoCharacter(key)) return false;
  char16_t typed = TypedCode(key);
  if (typed == 0) return false;  // a bare modifier, an arrow, a function key
  if (LetsThrough(*box.rule, typed, Utf8(box.edit->text()), dms_->isChecked())) return false;
  feedback_.Beep();
  return true;  // the character is discarded
}

// Text composed through an input method or a compose key is typed too: each
// character meets the filter in turn, and one refusal drops the whole piece.
bool EntryFields::FilterComposed(const Box& box, QEvent* event) {
  const QString composed = static_cast<QInputMethodEvent*>(event)->commitString();
  std::string text = Utf8(box.edit->text());
  for (QChar c : composed) {
    if (!LetsThrough(*box.rule, c.unicode(), text, dms_->isChecked())) {
      feedback_.Beep();
      return true;
    }
    text += Utf8(QString(c));
  }
  return false;
}

bool EntryFields::eventFilter(QObject* watched, QEvent* event) {
  const Box* box = BoxOf(watched);
  if (box == nullptr) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      return FilterKey(*box, event);
    case QEvent::InputMethod:
      return FilterComposed(*box, event);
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
