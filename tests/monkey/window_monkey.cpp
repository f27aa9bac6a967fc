// SPDX-License-Identifier: MIT
#include "tests/monkey/window_monkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QTest>
#include <QWindow>
#include <memory>
#include <random>
#include <sstream>
#include <cstdio>
#include <string_view>

#include "core/text_value.h"
#include "tests/monkey/x_input.h"
#include "tests/ui/context_menu.h"
#include "tests/ui/dialogs_recorder.h"
#include "tests/ui/feedback_recorder.h"
#include "ui/help/form1.h"
#include "ui/window/form8.h"

namespace {

constexpr const char* kBoxes[] = {"txtTime",  "txtDecDeg", "txtDecMin", "txtLDeg",  "txtLMin",
                                  "txtEqTMin", "txtEqTSec", "txtHsDeg",  "txtHsMin", "txtHsSec",
                                  "txtIEdeg", "txtIEmin",  "txtIESec"};
constexpr const char* kOtherControls[] = {"cboDec",    "cboL",    "cboIE", "optEqTminus", "optEqTplus",
                                          "optHsDMm",  "optHsDMS", "optAM", "optPM",       "cmdMarovel",
                                          "cmdHelp",   "chkMinutes"};

// The range test and the leave check of every box, written down afresh from
// the field rules rather than taken from the window.
struct Entries {
  const Form8& form;

  std::string Text(std::string_view box) const {
    return form.controlAs<QLineEdit>(box)->text().toStdString();
  }
  double Value(std::string_view box) const { return TextValue(Text(box)); }
  bool Dms() const { return form.controlAs<QAbstractButton>("optHsDMS")->isChecked(); }

  bool TimeBeyondClock() const {
    std::string text = Text("txtTime");
    return TextValue(CharacterSlice(text, 0, 2)) > 23 || TextValue(CharacterSlice(text, 2, 2)) > 59 ||
           TextValue(CharacterSlice(text, 4, 2)) > 59;
  }
  int TimeLength() const { return static_cast<int>(form.controlAs<QLineEdit>("txtTime")->text().size()); }

  bool OutOfRange(std::string_view box) const {
    double v = Value(box);
    if (box == "txtTime") return TimeLength() == 6 && TimeBeyondClock();
    if (box == "txtDecDeg") return v > 23;
    if (box == "txtDecMin" || box == "txtLMin") return v > 59.9;
    if (box == "txtLDeg") return v > 90 || (v == 90 && Value("txtLMin") != 0);
    if (box == "txtEqTMin") return v > 16;
    if (box == "txtHsDeg") return v > 145;
    if (box == "txtIEdeg") return v > 9;
    if (box == "txtHsMin" || box == "txtIEmin") return Dms() ? v > 59 : v > 59.9;
    return v > 59;  // txtEqTSec, txtHsSec, txtIESec
  }

  // The most characters a box holds; 0 for no limit.
  static int MaxLength(std::string_view box) {
    if (box == "txtTime") return 6;
    if (box == "txtEqTMin" || box == "txtEqTSec") return 0;
    if (box == "txtHsDeg") return 3;
    if (box == "txtIEdeg") return 1;
    if (box == "txtDecMin" || box == "txtLMin" || box == "txtHsMin" || box == "txtIEmin") return 4;
    return 2;
  }
  bool TakesPoint(std::string_view box) const {
    if (box == "txtDecMin" || box == "txtLMin") return true;
    if (box == "txtHsMin" || box == "txtIEmin") return !Dms();
    return false;
  }

  // What a box may hold, however the text came: ASCII digits and at most one
  // point, where the box takes one, within its length.
  std::string Malformed(std::string_view box) const {
    const QString text = form.controlAs<QLineEdit>(box)->text();
    int points = 0;
    for (QChar c : text) {
      if (c == QLatin1Char('.')) {
        ++points;
      } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
        return std::string(box) + " holds U+" + QString::number(c.unicode(), 16).toUpper().toStdString();
      }
    }
    if (points > (TakesPoint(box) ? 1 : 0)) return std::string(box) + " holds " + std::to_string(points) + " points";
    if (MaxLength(box) > 0 && text.size() > MaxLength(box))
      return std::string(box) + " holds " + std::to_string(text.size()) + " characters";
    return "";
  }

  bool LeaveFails(std::string_view box) const {
    if (box == "txtTime") return TimeLength() != 0 && (TimeLength() != 6 || TimeBeyondClock());
    if (box == "txtEqTMin" || box == "txtEqTSec") return false;
    if (box == "txtLDeg") return Value(box) > 90;
    return OutOfRange(box);
  }
};

bool IsBox(std::string_view name) {
  for (const char* box : kBoxes)
    if (name == box) return true;
  return false;
}

std::string Name(const QWidget* w) { return w == nullptr ? std::string() : w->objectName().toStdString(); }

QWidget* KeyTarget(Form8& form) {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus : &form;
}

// An entry is a click on the box, clearing it and typing the word.
std::vector<MonkeyEvent> PartsOfEntry(const MonkeyEvent& entry) {
  std::vector<MonkeyEvent> parts;
  for (MonkeyEvent::Kind kind : {MonkeyEvent::Click, MonkeyEvent::Clear, MonkeyEvent::Word}) {
    parts.push_back(entry);
    parts.back().kind = kind;
  }
  return parts;
}

QPoint CentreOn(const Form8& form, const QWidget* w) { return w->mapTo(&form, w->rect().center()); }

void PasteSynthetic(Form8& form, const MonkeyEvent& e) {
  const QString text = QString::fromStdString(e.text);
  QApplication::clipboard()->setText(text);
  if (QApplication::clipboard()->supportsSelection()) QApplication::clipboard()->setText(text, QClipboard::Selection);
  QWidget* target = KeyTarget(form);
  switch (e.way) {
    case MonkeyEvent::CtrlV:
      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
      break;
    case MonkeyEvent::ShiftInsert:
      QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case MonkeyEvent::ContextMenu:
      // A menu may run a loop of its own: it is handled once it shows.
      WithContextMenu(
          [target] {
            QPoint at = target->rect().center();
            QContextMenuEvent open(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &open);
          },
          [](QMenu* menu) {
            auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
            if (paste != nullptr && paste->isEnabled()) paste->trigger();
          });
      break;
    case MonkeyEvent::InputMethod: {
      QInputMethodEvent composed;
      composed.setCommitString(text);
      QApplication::sendEvent(target, &composed);
      break;
    }
    case MonkeyEvent::MiddleButton:
      if (target->window() == &form && target != &form)
        QTest::mouseClick(form.windowHandle(), Qt::MiddleButton, Qt::NoModifier, CentreOn(form, target));
      break;
  }
}

// The key as xdotool names it, from the Qt key or the character it types.
QString XKeyName(const MonkeyEvent& e) {
  static const std::pair<int, const char*> kNamed[] = {
      {Qt::Key_Backspace, "BackSpace"}, {Qt::Key_Delete, "Delete"}, {Qt::Key_Return, "Return"},
      {Qt::Key_Enter, "KP_Enter"},      {Qt::Key_Escape, "Escape"}, {Qt::Key_Tab, "Tab"},
      {Qt::Key_Backtab, "Tab"},         {Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},
      {Qt::Key_Home, "Home"},           {Qt::Key_End, "End"},       {Qt::Key_Up, "Up"},
      {Qt::Key_Down, "Down"},           {Qt::Key_PageUp, "Prior"},  {Qt::Key_PageDown, "Next"},
      {Qt::Key_Space, "space"},         {Qt::Key_Menu, "Menu"},     {Qt::Key_Insert, "Insert"}};
  QString name;
  for (const auto& [key, x_name] : kNamed)
    if (e.key == key) name = QString::fromLatin1(x_name);
  if (name.isEmpty() && e.key >= Qt::Key_A && e.key <= Qt::Key_Z) name = QChar(e.key).toLower();
  if (e.modifiers & Qt::AltModifier) name = "alt+" + name;
  if (e.modifiers & Qt::ShiftModifier) name = "shift+" + name;
  if (e.modifiers & Qt::ControlModifier) name = "ctrl+" + name;
  return name;
}

// What makes the events: each kind of event the way one kind of input
// makes it, on a control Perform has found shown.
class Hands {
 public:
  virtual ~Hands() = default;
  virtual void Key(Form8& form, const MonkeyEvent& e) = 0;
  virtual void Type(Form8& form, const std::string& word) = 0;
  virtual void Clear(Form8& form) = 0;
  virtual void Paste(Form8& form, const MonkeyEvent& e) = 0;
  virtual void Drop(QWidget* box, const std::string& text) = 0;
  virtual void Click(Form8& form, QWidget* control) = 0;
  virtual void Activate(Form8& form) = 0;
  // Closes a drop-down list or a context menu left open.
  virtual void Close(QWidget* popup) = 0;
};

// Synthetic events sent to the widgets.
class SentEvents : public Hands {
 public:
  void Key(Form8& form, const MonkeyEvent& e) override {
    QWidget* target = KeyTarget(form);
    if (e.text.size() == 1 && e.modifiers == Qt::NoModifier) {
      QTest::keyClick(target, e.text[0]);
    } else if (!e.text.empty()) {
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString::fromStdString(e.text), e.modifiers);
    } else {
      QTest::keyClick(target, static_cast<Qt::Key>(e.key), e.modifiers);
    }
  }
  void Type(Form8& form, const std::string& word) override {
    for (char c : word) QTest::keyClick(KeyTarget(form), c);
  }
  void Clear(Form8& form) override {
    QTest::keyClick(KeyTarget(form), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(KeyTarget(form), Qt::Key_Backspace);
  }
  void Paste(Form8& form, const MonkeyEvent& e) override { PasteSynthetic(form, e); }
  void Drop(QWidget* box, const std::string& text) override {
    QMimeData mime;
    mime.setText(QString::fromStdString(text));
    QPoint at(box->width() - 3, box->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    if (!enter.isAccepted()) return;  // the drag is refused before it lands
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
  }
  void Click(Form8& form, QWidget* control) override {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, CentreOn(form, control));
  }
  void Activate(Form8& form) override { form.activateWindow(); }
  void Close(QWidget* popup) override { popup->close(); }
};

// The user's devices through the X server.
class XDevices : public Hands {
 public:
  void Key(Form8&, const MonkeyEvent& e) override {
    if (!e.text.empty() && e.modifiers == Qt::NoModifier) {
      x_input::Type(QString::fromStdString(e.text));
    } else if (QString keys = XKeyName(e); !keys.isEmpty()) {
      x_input::Key(keys);
    }
  }
  void Type(Form8&, const std::string& word) override { x_input::Type(QString::fromStdString(word)); }
  void Clear(Form8&) override {
    x_input::Key(QStringLiteral("ctrl+a"));
    x_input::Key(QStringLiteral("BackSpace"));
  }
  void Paste(Form8& form, const MonkeyEvent& e) override {
    const QString text = QString::fromStdString(e.text);
    QWidget* target = KeyTarget(form);
    switch (e.way) {
      case MonkeyEvent::CtrlV:
        x_input::Offer("clipboard", text);
        x_input::Key(QStringLiteral("ctrl+v"));
        break;
      case MonkeyEvent::ShiftInsert:
        x_input::Offer("clipboard", text);
        x_input::Key(QStringLiteral("shift+Insert"));
        break;
      case MonkeyEvent::ContextMenu:
        x_input::Offer("clipboard", text);
        WithContextMenu([] { x_input::Key(QStringLiteral("Menu")); },
                        [](QMenu* menu) {
                          auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
                          if (paste != nullptr && paste->isEnabled()) {
                            x_input::Click(menu->mapToGlobal(menu->actionGeometry(paste).center()), 1);
                          } else {
                            x_input::Key(QStringLiteral("Escape"));
                          }
                        });
        break;
      case MonkeyEvent::InputMethod:
        PasteSynthetic(form, e);  // Xvfb has no input method to compose with
        break;
      case MonkeyEvent::MiddleButton:
        x_input::Offer("primary", text);
        if (target->window() == &form && target != &form)
          x_input::Click(target->mapToGlobal(target->rect().center()), 2);
        break;
    }
  }
  void Drop(QWidget* box, const std::string& text) override {
    bool dropped = false;
    x_input::DragText(QString::fromStdString(text), box->mapToGlobal(QPoint(box->width() - 3, box->height() / 2)),
                      dropped);
  }
  void Click(Form8&, QWidget* control) override {
    x_input::Click(control->mapToGlobal(control->rect().center()), 1);
  }
  void Activate(Form8& form) override { x_input::FocusWindow(form.winId()); }
  void Close(QWidget* popup) override {
    x_input::Key(QStringLiteral("Escape"));
    if (QApplication::activePopupWidget() == popup) popup->close();
  }
};

void Perform(Form8& form, Hands& hands, const MonkeyEvent& e) {
  switch (e.kind) {
    case MonkeyEvent::Key:
      hands.Key(form, e);
      break;
    case MonkeyEvent::Word:
      hands.Type(form, e.text);
      break;
    case MonkeyEvent::Clear:
      hands.Clear(form);
      break;
    case MonkeyEvent::Entry:
      for (const MonkeyEvent& part : PartsOfEntry(e)) Perform(form, hands, part);
      break;
    case MonkeyEvent::Paste:
      hands.Paste(form, e);
      break;
    case MonkeyEvent::Drop:
    case MonkeyEvent::Click: {
      QWidget* control = form.control(e.control);
      if (control == nullptr || !control->isVisible()) break;
      if (e.kind == MonkeyEvent::Drop) {
        hands.Drop(control, e.text);
      } else {
        hands.Click(form, control);
      }
      break;
    }
    case MonkeyEvent::ActivateMain:
      hands.Activate(form);
      (void)QTest::qWaitForWindowActive(&form, 200);
      break;
    case MonkeyEvent::CloseHelp:
      if (Form1* help = form.helpWindow()) help->close();
      break;
  }
  QApplication::processEvents();
  // A drop-down list or a context menu left open is closed, as a click
  // elsewhere would close it.
  while (QWidget* popup = QApplication::activePopupWidget()) {
    hands.Close(popup);
    QApplication::processEvents();
  }
}

// What each box's back colour must be after an event. Every change of a
// box's text runs its range test; the latitude rule greys the minutes at 90
// and gives them their colour back below 90.
class ColourModel {
 public:
  explicit ColourModel(const Form8& form) : entries_{form} {
    for (const char* box : kBoxes) texts_.push_back(entries_.Text(box));
  }

  std::string Check(const QPalette& system) {
    // Texts before and after the event tell which boxes changed.
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
      std::string now = entries_.Text(kBoxes[i]);
      if (now == texts_[i]) continue;
      texts_[i] = now;
      std::string_view box = kBoxes[i];
      if (box == "txtLMin") minutes_grey_ = false;
      if (box == "txtLDeg") {
        double v = entries_.Value(box);
        if (v == 90) minutes_grey_ = true;
        if (v < 90) minutes_grey_ = false;
      }
    }
    const QColor red(255, 0, 0);
    const QColor grey = system.color(QPalette::Inactive, QPalette::Mid);
    for (const char* box : kBoxes) {
      QColor colour = entries_.form.controlAs<QLineEdit>(box)->palette().color(QPalette::Base);
      bool want_grey = std::string_view(box) == "txtLMin" && minutes_grey_;
      if (want_grey) {
        if (colour != grey) return std::string(box) + " is not grey while the latitude rule shuts it";
        continue;
      }
      bool want_red = entries_.OutOfRange(box);
      if ((colour == red) != want_red)
        return std::string(box) + (want_red ? " is not red although out of range" : " is red although in range") +
               " (text \"" + entries_.Text(box) + "\")";
    }
    return "";
  }

 private:
  Entries entries_;
  std::vector<std::string> texts_;
  bool minutes_grey_ = false;
};

// The text as a C++ string literal for the regression test's line: bytes
// past ASCII as \x escapes, each closed so that no digit after it joins it.
std::string CppLiteral(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c >= 0x80) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x\"\"", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace

std::string Describe(const MonkeyEvent& e) {
  std::ostringstream os;
  switch (e.kind) {
    case MonkeyEvent::Key:
      if (!e.text.empty())
        os << "Type(" << CppLiteral(e.text) << (e.modifiers != Qt::NoModifier ? ", modifiers" : "") << ");";
      else
        os << "Key(Qt::Key(0x" << std::hex << e.key << std::dec << "), Qt::KeyboardModifiers(0x" << std::hex
           << e.modifiers.toInt() << "));";
      break;
    case MonkeyEvent::Word:
      os << "Word(" << CppLiteral(e.text) << ");";
      break;
    case MonkeyEvent::Clear:
      os << "Clear();";
      break;
    case MonkeyEvent::Entry:
      os << "Entry(\"" << e.control << "\", " << CppLiteral(e.text) << ");";
      break;
    case MonkeyEvent::Paste: {
      static const char* const kWays[] = {"CtrlV", "ShiftInsert", "ContextMenu", "InputMethod", "MiddleButton"};
      os << "Paste(" << CppLiteral(e.text) << ", " << kWays[e.way] << ");";
      break;
    }
    case MonkeyEvent::Drop:
      os << "Drop(\"" << e.control << "\", " << CppLiteral(e.text) << ");";
      break;
    case MonkeyEvent::Click:
      os << "Click(\"" << e.control << "\");";
      break;
    case MonkeyEvent::ActivateMain:
      os << "ActivateMain();";
      break;
    case MonkeyEvent::CloseHelp:
      os << "CloseHelp();";
      break;
  }
  return os.str();
}

std::vector<MonkeyEvent> MonkeyEvents(std::uint64_t seed, int count) {
  std::mt19937_64 random(seed);
  auto pick = [&](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random)); };
  static const char* const kPrintable[] = {".", ".", "-", "+", ",", " ", "a", "e", "x", "Z", "/", "°", "é", "€"};
  static const int kKeys[] = {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Enter,
                              Qt::Key_Escape,    Qt::Key_Tab,       Qt::Key_Tab,    Qt::Key_Tab,    Qt::Key_Backtab,
                              Qt::Key_Left,      Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End,    Qt::Key_Up,
                              Qt::Key_Down,      Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Menu,
                              Qt::Key_Insert};
  static const std::pair<int, Qt::KeyboardModifiers> kShortcuts[] = {
      {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
      {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_C, Qt::AltModifier},
      {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Home, Qt::ShiftModifier},
      {Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
  static const char* const kPastes[] = {"",        "0",       "5",         "12",       "90",      "59.9",
                                        "60",      "1.2.3",   " 1 2 ",     "-5",       "+3",      "999999999",
                                        "235959",  "240000",  "123060",    "12a",      "°",       "\t5\n",
                                        ".5",      "5.",      "145",       "146",      "9",       "1e5",
                                        "0x10",    "５",      "12.34.56",  "00000000000000000000001",
                                        // look-alike and invisible characters
                                        "１２３０００", "١٢٣٠٠٠", "\u200F123000", "\u200E40", "12\u200B3000",
                                        "\u22129",   "5\u00A05", "１０",     "５９．９",  "۱۲",      "\U0001D7D7",
                                        "12:30:00",  "\u200F",  "٩\u200E9", "2\u00A0", "\uFEFF30", "１.２．"};
  // Characters for random pastes: digits, points, signs and their look-alikes.
  static const char* const kPieces[] = {"0", "1", "2", "5", "9", ".", ".", " ", "-", "a", "\u2212", "\u00A0",
                                        "\u200B", "\u200E", "\u200F", "５", "０", "．", "٣", "\u2024", "²"};
  std::vector<MonkeyEvent> events;
  events.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    MonkeyEvent e;
    int roll = pick(100);
    static const char* const kWords[] = {"90", "90", "9", "0", "23", "24", "59.9", "60", "145", "146",
                                         "123000", "235959", "12306", "5", "16", "17", "0.5", "40"};
    if (roll < 12 && pick(2) == 0) {
      e.kind = MonkeyEvent::Entry;
      e.control = kBoxes[pick(static_cast<int>(std::size(kBoxes)))];
      if (pick(2) == 0) e.control = "txtLDeg";
      e.text = kWords[pick(static_cast<int>(std::size(kWords)))];
    } else if (roll < 8) {
      e.kind = MonkeyEvent::Word;
      e.text = kWords[pick(static_cast<int>(std::size(kWords)))];
    } else if (roll < 16) {
      e.kind = MonkeyEvent::Clear;
    } else if (roll < 32) {
      e.text = std::string(1, static_cast<char>('0' + pick(10)));
    } else if (roll < 40) {
      e.text = kPrintable[pick(static_cast<int>(std::size(kPrintable)))];
    } else if (roll < 55) {
      e.key = kKeys[pick(static_cast<int>(std::size(kKeys)))];
    } else if (roll < 60) {
      const auto& shortcut = kShortcuts[pick(static_cast<int>(std::size(kShortcuts)))];
      e.key = shortcut.first;
      e.modifiers = shortcut.second;
    } else if (roll < 68) {
      e.kind = roll < 65 ? MonkeyEvent::Paste : MonkeyEvent::Drop;
      e.way = static_cast<MonkeyEvent::Way>(pick(5));
      e.control = kBoxes[pick(static_cast<int>(std::size(kBoxes)))];
      if (pick(3) == 0) {
        int length = pick(12);
        for (int k = 0; k < length; ++k) e.text += kPieces[pick(static_cast<int>(std::size(kPieces)))];
      } else {
        e.text = kPastes[pick(static_cast<int>(std::size(kPastes)))];
      }
    } else if (roll < 95) {
      e.kind = MonkeyEvent::Click;
      e.control = pick(3) < 2 ? kBoxes[pick(static_cast<int>(std::size(kBoxes)))]
                              : kOtherControls[pick(static_cast<int>(std::size(kOtherControls)))];
    } else if (roll < 98) {
      e.kind = MonkeyEvent::ActivateMain;
    } else {
      e.kind = MonkeyEvent::CloseHelp;
    }
    events.push_back(e);
  }
  return events;
}

bool PlainAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

int PlayMonkey(const std::vector<MonkeyEvent>& events, std::string& why, MonkeySeen* seen, MonkeyInput input) {
  MonkeySeen local;
  MonkeySeen& count = seen != nullptr ? *seen : local;
  FeedbackRecorder feedback;
  DialogsRecorder dialogs;  // a save or print asked for is cancelled, never shown
  auto form = std::make_unique<Form8>(&feedback, &dialogs);
  form->show();
  form->activateWindow();
  if (input == MonkeyInput::RealX && QTest::qWaitForWindowExposed(form.get())) x_input::FocusWindow(form->winId());
  if (!QTest::qWaitForWindowActive(form.get())) {
    why = "the window never became active";
    return 0;
  }
  SentEvents sent;
  XDevices x;
  Hands& hands = input == MonkeyInput::RealX ? static_cast<Hands&>(x) : sent;
  Entries entries{*form};
  ColourModel colours(*form);
  int failed = -1;
  for (std::size_t i = 0; i < events.size() && failed < 0; ++i) {
    std::string held = Name(form->focusWidget());
    bool held_before = IsBox(held) && entries.LeaveFails(held);

    std::vector<std::string> printed = form->surface().Lines();
    std::vector<std::string> texts;
    for (const char* box : kBoxes) texts.push_back(entries.Text(box));
    const MonkeyEvent& e = events[i];
    bool arrives = e.kind == MonkeyEvent::Paste || e.kind == MonkeyEvent::Drop;
    count.lookalikes += arrives && !PlainAscii(e.text);
    count.held_drops += e.kind == MonkeyEvent::Drop && held_before && e.control != held;
    Perform(*form, hands, e);
    ++count.events;
    count.held += held_before;
    count.worked += form->surface().Lines() != printed;
    count.help_open += form->helpWindow() != nullptr && form->helpWindow()->isVisible();
    for (const char* box : kBoxes)
      if (entries.OutOfRange(box)) {
        ++count.red;
        break;
      }

    if (QApplication::activeModalWidget() != nullptr) why = "a modal box is open";
    std::string focus = Name(form->focusWidget());
    if (why.empty() && held_before && entries.LeaveFails(held) && focus != held)
      why = "the focus left " + held + " (text \"" + entries.Text(held) + "\") for " + focus;
    for (std::size_t b = 0; b < std::size(kBoxes) && why.empty(); ++b) {
      why = entries.Malformed(kBoxes[b]);
      // (A hidden seconds box is emptied by a calculation, never by the user.)
      bool shown = form->control(kBoxes[b])->isVisible();
      if (held_before && shown && kBoxes[b] != held && entries.Text(kBoxes[b]) != texts[b])
        why = std::string(kBoxes[b]) + " changed to \"" + entries.Text(kBoxes[b]) + "\" while " + held +
              " held the focus";
    }
    if (why.empty()) why = colours.Check(QApplication::palette());
    bool shut = !form->control("txtLMin")->isEnabled();
    count.minutes_shut += shut;
    if (why.empty() && shut != (entries.Value("txtLDeg") == 90))
      why = std::string("txtLMin is ") + (shut ? "disabled" : "enabled") + " with the latitude degrees \"" +
            entries.Text("txtLDeg") + "\"";
    if (!why.empty()) failed = static_cast<int>(i);
  }
  if (Form1* help = form->helpWindow()) delete help;
  form.reset();
  QApplication::processEvents();
  return failed;
}

std::vector<MonkeyEvent> ReduceFailure(std::vector<MonkeyEvent> events, MonkeyInput input) {
  std::string why;
  int failed = PlayMonkey(events, why, nullptr, input);
  if (failed < 0) return events;
  events.resize(static_cast<std::size_t>(failed) + 1);
  // Remove ever smaller chunks as long as the rest still fails; the last
  // event, the one after which the check failed, stays.
  int replays = 0;
  for (std::size_t chunk = events.size() / 2; chunk >= 1 && replays < 400; chunk /= 2) {
    for (std::size_t start = 0; start + chunk < events.size() && replays < 400;) {
      std::vector<MonkeyEvent> shorter(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
      shorter.insert(shorter.end(), events.begin() + static_cast<std::ptrdiff_t>(start + chunk), events.end());
      ++replays;
      std::string reason;
      int at = PlayMonkey(shorter, reason, nullptr, input);
      if (at >= 0) {
        shorter.resize(static_cast<std::size_t>(at) + 1);
        events = shorter;
      } else {
        start += chunk;
      }
    }
    if (chunk == 1) break;
  }
  return events;
}
