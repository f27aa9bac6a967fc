// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "almanac/sun_almanac.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QCalendarWidget;

// The "Almanac" window: a date, typed or picked from a calendar, and the GMT
// of the main window's time box give the Sun's declination and equation of
// time; "Fill in" writes them into the main window's boxes. Everything that
// goes wrong is said on the window itself, never in a message box.
class AlmanacWindow : public QWidget {
  Q_OBJECT

 public:
  // Why the main window cannot take the figures now ("" when it can).
  using Refusal = std::function<std::string()>;
  using FillIn = std::function<void(const SunAlmanac&)>;

  AlmanacWindow(QWidget* owner, QLineEdit* time_box, Refusal refusal, FillIn fill_in);

  // Shows the window with the figures for the time box as it is now.
  void open();

  QLineEdit* dateBox() const { return date_; }
  QLabel* message() const { return message_; }
  QPushButton* fillInButton() const { return fill_in_button_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The figures for the date and the time box, or nothing with the reason
  // shown.
  std::optional<SunAlmanac> refresh();
  void fillInNow();
  void pickFromCalendar();
  void placeBesideOwner();

  QLineEdit* time_box_;
  Refusal refusal_;
  FillIn fill_in_;
  QLineEdit* date_;
  QLabel* gmt_;
  QLabel* declination_;
  QLabel* equation_;
  QLabel* message_;
  QPushButton* fill_in_button_;
  QWidget* calendar_popup_;
  QCalendarWidget* calendar_;
  bool placed_ = false;
};
