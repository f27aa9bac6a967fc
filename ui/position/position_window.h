// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/correction_settings.h"
#include "core/field_rule.h"
#include "core/sight_inputs.h"
#include "core/sight_work.h"
#include "position/fix.h"
#include "position/run_between_sights.h"
#include "position/time_sight_line.h"

class PlottingSheetView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class ResultAnnouncer;
class WorkedSightDialogs;

// "Position…": the sights worked in this run of the program, each with its
// line of position; a noon sight and the run between two sights; the fix
// of two sights, or of a sight and the noon latitude; and the plotting
// sheet that shows them, to copy, save and print.
class PositionWindow : public QWidget {
  Q_OBJECT

 public:
  // `corrections` gives the altitude corrections in force, which the noon
  // sight is corrected with as the time sights are.
  PositionWindow(WorkedSightDialogs& dialogs, std::function<CorrectionSettings()> corrections);

  // A sight that Calculate has worked without fault joins the list, and
  // the sheet shows its line.
  void addSight(const SightInputs& in, const SightWork& w);
  int sightCount() const;
  void removeSight(int row);

  // Works the fix of the two sights picked (the second may be the noon
  // latitude) with the run between them. A box whose value the rules refuse
  // is marked red and named with its range, and nothing is worked or drawn.
  void workFix();
  // The fix's figures, its cut and its warnings, or why there is none.
  QString fixText() const;
  // Whether the last fix was worked.
  bool hasFix() const { return has_fix_; }
  const Fix& fix() const { return fix_; }

  PlottingSheetView* sheetView() const { return sheet_; }
  QWidget* control(std::string_view name) const;

  void copyFix();
  // Saves the sheet as SVG when the file's name ends ".svg", else as PNG.
  bool saveSheet(const QString& file);
  void saveSheetAs();
  void printSheet();

 private:
  struct Sight {
    SightInputs inputs;
    TimeSightFigures figures;
    double dr_lat = 0;
    SumnerLine line;
  };
  struct Box {
    QLineEdit* edit;
    const FieldRule* rule;
    bool required;  // an empty box is refused rather than read as 0
  };

  QLineEdit* makeBox(const char* name, const FieldRule* rule, bool required, int width_chars);
  void fillPickers();
  bool boxesTaken(const std::vector<Box>& boxes);
  void refuse(QLineEdit* box, const QString& reason);
  void showSightLines();
  void showResult(const QString& text, bool refused);
  static QString noonDateRange();
  void noonDateChanged();
  std::optional<QString> declinationFromDate(const Sight& first, const Run& run);
  FixSight fixSightOf(const Sight& s) const;

  WorkedSightDialogs& dialogs_;
  std::function<CorrectionSettings()> corrections_;
  std::vector<Sight> sights_;
  std::vector<Box> noon_boxes_;
  std::vector<Box> run_boxes_;
  std::vector<QLineEdit*> marked_;
  QListWidget* list_ = nullptr;
  QComboBox* first_ = nullptr;
  QComboBox* second_ = nullptr;
  QComboBox* ie_kind_ = nullptr;
  QComboBox* dec_name_ = nullptr;
  QLineEdit* noon_date_ = nullptr;
  QComboBox* bearing_ = nullptr;
  QLabel* result_ = nullptr;
  ResultAnnouncer* announcer_ = nullptr;
  PlottingSheetView* sheet_ = nullptr;
  Fix fix_;
  bool has_fix_ = false;
};
