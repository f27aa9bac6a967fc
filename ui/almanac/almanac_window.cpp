// SPDX-License-Identifier: MIT
#include "ui/almanac/almanac_window.h"

#include <QCalendarWidget>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/almanac/gmt_reading.h"
#include "ui/look/window_fonts.h"

namespace {

QString Qt8(const std::string& text) { return QString::fromStdString(text); }

QDate ToQDate(const CivilDate& d) { return QDate(d.year, d.month, d.day); }

QLabel* NewLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

AlmanacWindow::AlmanacWindow(QWidget* owner, QLineEdit* time_box, Refusal refusal, FillIn fill_in)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      time_box_(time_box),
      refusal_(std::move(refusal)),
      fill_in_(std::move(fill_in)) {
  setObjectName(QStringLiteral("AlmanacWindow"));
  setWindowTitle(QStringLiteral("Almanac: the Sun"));
  setFont(WindowFont());

  auto* note = new QLabel(
      QStringLiteral("The date is the civil date at Greenwich of the GMT in the time box, on the Gregorian "
                     "calendar, 1750 to 2150. A log kept in astronomical time (a day that begins at noon) or "
                     "sea time must have its date converted first."),
      this);
  note->setObjectName(QStringLiteral("lblAlmanacNote"));
  note->setWordWrap(true);

  date_ = new QLineEdit(this);
  date_->setObjectName(QStringLiteral("txtAlmanacDate"));
  date_->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
  date_->setMaxLength(10);
  date_->setAccessibleName(QStringLiteral("Date, YYYY-MM-DD"));
  auto* pick = new QToolButton(this);
  pick->setObjectName(QStringLiteral("cmdAlmanacCalendar"));
  pick->setText(QStringLiteral("Calendar\u2026"));
  auto* date_row = new QHBoxLayout;
  date_row->addWidget(date_);
  date_row->addWidget(pick);

  gmt_ = NewLabel(QStringLiteral("lblAlmanacGmt"), this);
  gmt_->setAccessibleName(QStringLiteral("GMT"));
  declination_ = NewLabel(QStringLiteral("lblAlmanacDec"), this);
  declination_->setAccessibleName(QStringLiteral("Declination"));
  equation_ = NewLabel(QStringLiteral("lblAlmanacEqT"), this);
  equation_->setAccessibleName(QStringLiteral("Equation of time"));
  message_ = NewLabel(QStringLiteral("lblAlmanacMessage"), this);
  message_->setAccessibleName(QStringLiteral("Almanac message"));
  message_->setWordWrap(true);

  auto* form = new QFormLayout;
  auto* date_label = new QLabel(QStringLiteral("&Date"), this);
  date_label->setBuddy(date_);
  form->addRow(date_label, date_row);
  form->addRow(QStringLiteral("GMT"), gmt_);
  form->addRow(QStringLiteral("Dec"), declination_);
  form->addRow(QStringLiteral("EqT"), equation_);

  fill_in_button_ = new QPushButton(QStringLiteral("&Fill in"), this);
  fill_in_button_->setObjectName(QStringLiteral("cmdAlmanacFillIn"));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("cmdAlmanacClose"));
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(fill_in_button_);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note);
  layout->addLayout(form);
  layout->addWidget(message_);
  layout->addLayout(buttons);
  setMinimumWidth(fontMetrics().averageCharWidth() * 60);

  calendar_popup_ = new QWidget(this, Qt::Popup);
  calendar_ = new QCalendarWidget(calendar_popup_);
  calendar_->setObjectName(QStringLiteral("calAlmanac"));
  calendar_->setDateRange(ToQDate(kFirstAlmanacDate), ToQDate(kLastAlmanacDate));
  calendar_->setGridVisible(true);
  (new QVBoxLayout(calendar_popup_))->addWidget(calendar_);
  auto picked = [this](QDate date) {
    date_->setText(date.toString(QStringLiteral("yyyy-MM-dd")));
    calendar_popup_->hide();
    date_->setFocus();
  };
  connect(calendar_, &QCalendarWidget::clicked, this, picked);
  connect(calendar_, &QCalendarWidget::activated, this, picked);

  connect(pick, &QToolButton::clicked, this, &AlmanacWindow::pickFromCalendar);
  connect(date_, &QLineEdit::textChanged, this, [this] { refresh(); });
  connect(time_box_, &QLineEdit::textChanged, this, [this] { refresh(); });
  connect(fill_in_button_, &QPushButton::clicked, this, &AlmanacWindow::fillInNow);
  connect(date_, &QLineEdit::returnPressed, this, &AlmanacWindow::fillInNow);  // a date typed, then Enter
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  refresh();
}

void AlmanacWindow::open() {
  refresh();
  if (!placed_) placeBesideOwner();
  show();
  raise();
  activateWindow();
  date_->setFocus();
}

std::optional<SunAlmanac> AlmanacWindow::refresh() {
  std::string time_text = time_box_->text().toStdString();
  GmtReading gmt = ReadGmt(time_text);
  gmt_->setText(gmt.hours ? Qt8(GmtWords(time_text) + ", from the time box") : QStringLiteral("none"));
  declination_->clear();
  equation_->clear();
  std::optional<CivilDate> date = ParseIsoDate(date_->text().toStdString());
  if (!date) {
    message_->setText(QStringLiteral("Type the date as YYYY-MM-DD (for example 1864-03-07), or pick it from the calendar."));
    return std::nullopt;
  }
  if (!gmt.hours) {
    message_->setText(Qt8(gmt.error));
    return std::nullopt;
  }
  AlmanacLookUp found = LookUpSun(*date, *gmt.hours);
  if (!found.sun) {
    message_->setText(Qt8(found.error));
    return std::nullopt;
  }
  declination_->setText(Qt8(DeclinationWords(*found.sun)));
  equation_->setText(Qt8(EquationOfTimeWords(*found.sun)));
  message_->setText(QStringLiteral("Fill in writes these into the main window."));
  return found.sun;
}

void AlmanacWindow::fillInNow() {
  std::optional<SunAlmanac> sun = refresh();
  if (!sun) return;
  std::string refused = refusal_();
  if (!refused.empty()) {
    message_->setText(Qt8(refused));
    return;
  }
  fill_in_(*sun);
  message_->setText(QStringLiteral("Filled in. Calculate in the main window when the sight is complete."));
}

// Closed, the almanac gives the keyboard back to the main window, where the
// navigator goes on with the sight.
void AlmanacWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  parentWidget()->activateWindow();
}

// First shown beside the main window, so that neither hides the other's
// boxes; within the screen.
void AlmanacWindow::placeBesideOwner() {
  placed_ = true;
  adjustSize();
  QRect owner = parentWidget()->frameGeometry();
  QRect room = parentWidget()->screen()->availableGeometry();
  QPoint at(owner.right() + 8, owner.top());
  if (at.x() + width() > room.right()) at.setX(std::max(room.left(), room.right() - width()));
  if (at.y() + height() > room.bottom()) at.setY(std::max(room.top(), room.bottom() - height()));
  move(at);
}

void AlmanacWindow::pickFromCalendar() {
  std::optional<CivilDate> date = ParseIsoDate(date_->text().toStdString());
  QDate shown = date ? ToQDate(*date) : QDate();
  if (shown.isValid() && shown >= calendar_->minimumDate() && shown <= calendar_->maximumDate()) {
    calendar_->setSelectedDate(shown);
  }
  calendar_popup_->adjustSize();
  calendar_popup_->move(date_->mapToGlobal(QPoint(0, date_->height())));
  calendar_popup_->show();
  calendar_->setFocus();
}
