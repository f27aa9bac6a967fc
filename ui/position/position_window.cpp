// SPDX-License-Identifier: MIT
#include "ui/position/position_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValidator>

#include "core/box_verdict.h"
#include "core/text_value.h"
#include "position/local_noon.h"
#include "position/noon_latitude.h"
#include "position/plotting_sheet.h"
#include "ui/copy_save_print/worked_sight_dialogs.h"
#include "ui/look/application_title.h"
#include "ui/look/texts.h"
#include "ui/output/result_announcer.h"
#include "ui/position/plotting_sheet_view.h"
#include "ui/position/sheet_painter.h"
#include "ui/controls/window_styles.h"

namespace {

// The run's two boxes, guarded as the main window's boxes are.
bool CourseOutOfRange(const FieldReading& r) { return TextValue(r.text) > 360; }
bool DistanceOutOfRange(const FieldReading& r) { return TextValue(r.text) > 999.9; }
constexpr FieldRule kRunRules[] = {
    {"txtCourse", 5, QT_TRANSLATE_NOOP("FieldRule", "Course, true"), QT_TRANSLATE_NOOP("FieldRule", "0 to 360"), {},
     DecimalPoint::AtMostOne, CourseOutOfRange, nullptr},
    {"txtRun", 5, QT_TRANSLATE_NOOP("FieldRule", "Run, miles"), QT_TRANSLATE_NOOP("FieldRule", "0 to 999.9"), {},
     DecimalPoint::AtMostOne, DistanceOutOfRange, nullptr},
};

// The lists' items as the engine reads them, in the order shown; the
// window shows each in the user's language and reads back its place.
constexpr const char* kIeKinds[] = {kIeOnTheArc, kIeOffTheArcValue, kIeOffTheArcReading};
constexpr const char* kBearings[] = {QT_TRANSLATE_NOOP("PositionWindow", "S"), QT_TRANSLATE_NOOP("PositionWindow", "N")};

// The key filter of a box: a key its rule would refuse never reaches it.
class RuleValidator : public QValidator {
 public:
  RuleValidator(const FieldRule& rule, QObject* parent) : QValidator(parent), rule_(rule) {}
  State validate(QString& input, int&) const override {
    std::string so_far;
    for (QChar c : input) {
      if (!LetsThrough(rule_, c.unicode(), so_far, false)) return Invalid;
      so_far += static_cast<char>(c.unicode());
    }
    return Acceptable;
  }

 private:
  const FieldRule& rule_;
};

// The key filter of a date box: digits in the shape YYYY-MM-DD, the dashes
// put in where the year and the month end, typed or not.
class DateKeyFilter : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    QString shaped;
    int shaped_pos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
      const QChar c = input[i];
      const bool dash_here = shaped.size() == 4 || shaped.size() == 7;
      if (dash_here && c == QLatin1Char('-')) {
        shaped += c;
        continue;
      }
      if (!c.isDigit() || c.unicode() > u'9') return Invalid;
      if (dash_here) {
        shaped += QLatin1Char('-');
        if (i < pos) ++shaped_pos;
      }
      shaped += c;
    }
    if (shaped.size() > 10) return Invalid;
    input = shaped;
    pos = std::min(shaped_pos, static_cast<int>(shaped.size()));
    return Acceptable;
  }
};

// The sheet drawn on a page or a picture of this size in pixels, its labels
// in `font` as that device measures it.
PlottingSheet SheetOnDevice(const SheetContent& content, QSizeF size, const QFont& font, QPaintDevice* device) {
  return MakePlottingSheet(content, size.width(), size.height(), QFontMetricsF(font, device).height(), TranslatedUtf8);
}

}  // namespace

PositionWindow::PositionWindow(WorkedSightDialogs& dialogs, std::function<CorrectionSettings()> corrections)
    : dialogs_(dialogs), corrections_(std::move(corrections)) {
  setWindowTitle(tr("Position") + QStringLiteral(" \u2014 ") + QString::fromUtf8(kApplicationTitle));
  setObjectName("frmPosition");
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  columns->addLayout(left, 0);

  auto* sights = new QGroupBox(tr("Sights worked"), this);
  auto* sights_layout = new QVBoxLayout(sights);
  list_ = new QListWidget(sights);
  list_->setObjectName("lstSights");
  list_->setAccessibleName(tr("Sights worked"));
  list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 52);
  sights_layout->addWidget(list_);
  auto* remove = new QPushButton(tr("&Remove sight"), sights);
  remove->setObjectName("cmdRemove");
  connect(remove, &QPushButton::clicked, this, [this] { removeSight(list_->currentRow()); });
  sights_layout->addWidget(remove);
  left->addWidget(sights);

  auto* noon = new QGroupBox(tr("Noon sight"), this);
  auto* noon_form = new QFormLayout(noon);
  auto* hs_row = new QHBoxLayout;
  hs_row->addWidget(makeBox("txtNoonHsDeg", FindFieldRule("txtHsDeg"), true, 4));
  hs_row->addWidget(new QLabel(tr("°"), noon));
  hs_row->addWidget(makeBox("txtNoonHsMin", FindFieldRule("txtHsMin"), false, 5));
  hs_row->addWidget(new QLabel(tr("'"), noon));
  hs_row->addStretch();
  noon_form->addRow(tr("hs"), hs_row);
  auto* ie_row = new QHBoxLayout;
  ie_row->addWidget(makeBox("txtNoonIEmin", FindFieldRule("txtIEmin"), false, 5));
  ie_row->addWidget(new QLabel(tr("'"), noon));
  ie_kind_ = new QComboBox(noon);
  ie_kind_->setObjectName("cboNoonIE");
  ie_kind_->setAccessibleName(tr("Index error, kind"));
  for (const char* kind : kIeKinds) ie_kind_->addItem(Translated("Form8", kind));
  ie_row->addWidget(ie_kind_);
  ie_row->addStretch();
  noon_form->addRow(tr("IE"), ie_row);
  auto* dec_row = new QHBoxLayout;
  dec_row->addWidget(makeBox("txtNoonDecDeg", FindFieldRule("txtDecDeg"), true, 3));
  dec_row->addWidget(new QLabel(tr("°"), noon));
  dec_row->addWidget(makeBox("txtNoonDecMin", FindFieldRule("txtDecMin"), false, 5));
  dec_row->addWidget(new QLabel(tr("'"), noon));
  dec_name_ = new QComboBox(noon);
  dec_name_->setObjectName("cboNoonDec");
  dec_name_->setAccessibleName(tr("Declination, name"));
  dec_name_->addItems({tr("N"), tr("S")});
  dec_row->addWidget(dec_name_);
  dec_row->addStretch();
  noon_form->addRow(tr("Dec"), dec_row);
  // Or the date, and the almanac gives the declination at local noon.
  noon_date_ = new QLineEdit(noon);
  noon_date_->setObjectName("txtNoonDate");
  noon_date_->setMaxLength(10);
  noon_date_->setPlaceholderText(tr("YYYY-MM-DD"));
  noon_date_->setValidator(new DateKeyFilter(noon_date_));
  noon_date_->setAccessibleName(tr("Date of the noon sight"));
  noon_date_->setAccessibleDescription(noonDateRange());
  noon_date_->setToolTip(noonDateRange());
  noon_date_->setFixedWidth(noon_date_->fontMetrics().horizontalAdvance(QStringLiteral("YYYY-MM-DD")) + 16);
  connect(noon_date_, &QLineEdit::textChanged, this, &PositionWindow::noonDateChanged);
  auto* date_row = new QHBoxLayout;
  date_row->addWidget(noon_date_);
  date_row->addWidget(new QLabel(tr("for the Dec, from the almanac"), noon));
  date_row->addStretch();
  noon_form->addRow(tr("or date"), date_row);
  bearing_ = new QComboBox(noon);
  bearing_->setObjectName("cboNoonBearing");
  bearing_->setAccessibleName(tr("The Sun bore at noon"));
  for (const char* name : kBearings) bearing_->addItem(Translated("PositionWindow", name));
  noon_form->addRow(tr("Sun bore"), bearing_);
  left->addWidget(noon);

  auto* run = new QGroupBox(tr("Run between the sights"), this);
  auto* run_form = new QFormLayout(run);
  auto* course_row = new QHBoxLayout;
  course_row->addWidget(makeBox("txtCourse", &kRunRules[0], true, 5));
  course_row->addWidget(new QLabel(tr("° true"), run));
  course_row->addStretch();
  run_form->addRow(tr("Course"), course_row);
  auto* miles_row = new QHBoxLayout;
  miles_row->addWidget(makeBox("txtRun", &kRunRules[1], true, 5));
  miles_row->addWidget(new QLabel(tr("miles"), run));
  miles_row->addStretch();
  run_form->addRow(tr("Distance"), miles_row);
  left->addWidget(run);

  auto* pick = new QGroupBox(tr("Fix"), this);
  auto* pick_form = new QFormLayout(pick);
  first_ = new QComboBox(pick);
  first_->setObjectName("cboFirst");
  second_ = new QComboBox(pick);
  second_->setObjectName("cboSecond");
  first_->setAccessibleName(tr("First sight"));
  second_->setAccessibleName(tr("Second sight"));
  pick_form->addRow(tr("First sight"), first_);
  pick_form->addRow(tr("Second sight"), second_);
  auto* work = new QPushButton(tr("&Work the fix"), pick);
  work->setObjectName("cmdFix");
  work->setDefault(true);
  connect(work, &QPushButton::clicked, this, &PositionWindow::workFix);
  pick_form->addRow(work);
  left->addWidget(pick);

  result_ = new QLabel(this);
  result_->setObjectName("lblFix");
  result_->setWordWrap(true);
  result_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  result_->setMinimumHeight(result_->fontMetrics().height() * 4);
  left->addWidget(result_);
  announcer_ = new ResultAnnouncer(this);

  auto* keep = new QHBoxLayout;
  auto* copy = new QPushButton(tr("&Copy fix"), this);
  copy->setObjectName("cmdCopyFix");
  auto* save = new QPushButton(tr("&Save sheet…"), this);
  save->setObjectName("cmdSaveSheet");
  auto* print = new QPushButton(tr("&Print sheet…"), this);
  print->setObjectName("cmdPrintSheet");
  connect(copy, &QPushButton::clicked, this, &PositionWindow::copyFix);
  connect(save, &QPushButton::clicked, this, &PositionWindow::saveSheetAs);
  connect(print, &QPushButton::clicked, this, &PositionWindow::printSheet);
  keep->addWidget(copy);
  keep->addWidget(save);
  keep->addWidget(print);
  left->addLayout(keep);
  left->addStretch();

  sheet_ = new PlottingSheetView(this);
  sheet_->setObjectName("picSheet");
  columns->addWidget(sheet_, 1);

  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &PositionWindow::copyFix);
  connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &PositionWindow::saveSheetAs);
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &PositionWindow::printSheet);
  fillPickers();
  showResult(tr("Work two sights in the main window, or one and a noon sight here, then Work the fix."), false);
  KeepEdgesSeen(this);
}

QLineEdit* PositionWindow::makeBox(const char* name, const FieldRule* rule, bool required, int width_chars) {
  auto* box = new QLineEdit(this);
  box->setObjectName(name);
  box->setMaxLength(rule->max_length);
  box->setValidator(new RuleValidator(*rule, box));
  box->setAccessibleName(Translated("FieldRule", rule->quantity));
  box->setAccessibleDescription(Qt8(RangeText(*rule, false, TranslatedUtf8)));
  box->setToolTip(Qt8(RangeText(*rule, false, TranslatedUtf8)));
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * width_chars + 12);
  Box entry{box, rule, required};
  (std::string_view(name).starts_with("txtNoon") ? noon_boxes_ : run_boxes_).push_back(entry);
  // A red box turns back once it is changed.
  connect(box, &QLineEdit::textEdited, this, [box] { box->setPalette(QPalette()); });
  return box;
}

QString PositionWindow::noonDateRange() {
  return tr("Date of the noon sight: YYYY-MM-DD, %1 to %2, or none with the Dec typed")
      .arg(Qt8(IsoDateText(kFirstAlmanacDate)), Qt8(IsoDateText(kLastAlmanacDate)));
}

// While the date holds anything the almanac gives the declination, which is
// then not typed; the figures of another date no longer hold.
void PositionWindow::noonDateChanged() {
  noon_date_->setPalette(QPalette());
  const bool from_almanac = !noon_date_->text().isEmpty();
  for (QLineEdit* dec : {noon_boxes_[3].edit, noon_boxes_[4].edit}) {
    if (from_almanac) dec->clear();
    dec->setEnabled(!from_almanac);
  }
  dec_name_->setEnabled(!from_almanac);
}

QWidget* PositionWindow::control(std::string_view name) const {
  return findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void PositionWindow::addSight(const SightInputs& in, const SightWork& w) {
  Sight s{in, FiguresOf(in, w), w.Lat, SumnerLineOf(in, w)};
  sights_.push_back(s);
  const LineOfPosition& line = s.line.line;
  list_->addItem(tr("%1  DR L %2  Lon %3  Az %4")
                     .arg(Qt8(GmtLabel(s.figures.gmt, TranslatedUtf8)), Qt8(ChartLatitude(s.dr_lat)),
                          Qt8(ChartLongitude(line.through.lon_east)), Qt8(BearingText(line.azimuth))));
  list_->setCurrentRow(list_->count() - 1);
  fillPickers();
  showSightLines();
}

int PositionWindow::sightCount() const { return static_cast<int>(sights_.size()); }

void PositionWindow::removeSight(int row) {
  if (row < 0 || row >= sightCount()) return;
  sights_.erase(sights_.begin() + row);
  delete list_->takeItem(row);
  fillPickers();
  has_fix_ = false;
  showSightLines();
}

// The first sight is any time sight, the second any other or the noon
// latitude; by default the last two worked.
void PositionWindow::fillPickers() {
  first_->clear();
  second_->clear();
  for (int i = 0; i < list_->count(); ++i) {
    first_->addItem(list_->item(i)->text());
    second_->addItem(list_->item(i)->text());
  }
  second_->addItem(tr("Noon latitude"));
  first_->setCurrentIndex(std::max(0, sightCount() - 2));
  second_->setCurrentIndex(sightCount() >= 2 ? sightCount() - 1 : sightCount());
}

void PositionWindow::refuse(QLineEdit* box, const QString& reason) {
  QPalette red = box->palette();
  red.setColor(QPalette::Base, Qt::red);
  red.setColor(QPalette::Text, Qt::white);
  box->setPalette(red);
  box->setAccessibleDescription(tr("Invalid entry.") + QLatin1Char(' ') + reason);
  marked_.push_back(box);
  showResult(reason, true);
}

bool PositionWindow::boxesTaken(const std::vector<Box>& boxes) {
  for (const Box& b : boxes) {
    const std::string text = b.edit->text().toStdString();
    const QString range = Qt8(RangeText(*b.rule, false, TranslatedUtf8));
    BoxVerdict verdict = JudgeBox(*b.rule, text, false);
    if (verdict.kind == BoxVerdict::Missing && !b.required) continue;
    if (verdict.kind == BoxVerdict::Missing) return refuse(b.edit, tr("%1: missing").arg(range)), false;
    if (verdict.kind != BoxVerdict::Taken) return refuse(b.edit, tr("%1: %2 is not taken").arg(range, b.edit->text())), false;
  }
  return true;
}

void PositionWindow::showResult(const QString& text, bool refused) {
  result_->setText(text);
  result_->setAccessibleName(text);
  if (refused || has_fix_) announcer_->announce(text);
}

FixSight PositionWindow::fixSightOf(const Sight& s) const { return TimeSightForFix(s.figures, s.dr_lat); }

// Before any fix the sheet shows each sight's line through its worked
// position.
void PositionWindow::showSightLines() {
  SheetContent content;
  for (const Sight& s : sights_) content.lines.push_back({s.line.line, GmtLabel(s.figures.gmt, TranslatedUtf8), false});
  if (!sights_.empty()) content.dr = sights_.back().line.line.through;
  sheet_->setContent(content);
  if (!has_fix_) result_->clear();
}

void PositionWindow::workFix() {
  for (QLineEdit* box : marked_) {
    box->setPalette(QPalette());
    box->setAccessibleDescription(box->toolTip());
  }
  marked_.clear();
  has_fix_ = false;
  const int first = first_->currentIndex(), second = second_->currentIndex();
  const bool noon = second == sightCount();
  if (first < 0 || first >= sightCount() || (!noon && second == first)) {
    sheet_->setContent({});
    return showResult(tr("Pick two different sights, or a sight and the noon latitude."), true);
  }
  if (!boxesTaken(run_boxes_)) return sheet_->setContent({});
  Run run{TextValue(run_boxes_[0].edit->text().toStdString()), TextValue(run_boxes_[1].edit->text().toStdString())};

  FixSight a = fixSightOf(sights_[static_cast<std::size_t>(first)]);
  FixSight b;
  QString found_dec;  // the almanac's declination, said with the fix
  if (noon) {
    std::optional<QString> almanac_dec = declinationFromDate(sights_[static_cast<std::size_t>(first)], run);
    if (!almanac_dec) return sheet_->setContent({});
    if (!boxesTaken(noon_boxes_)) return sheet_->setContent({});
    NoonInputs in;
    in.sight.HsDegText = noon_boxes_[0].edit->text().toStdString();
    in.sight.HsMinText = noon_boxes_[1].edit->text().toStdString();
    in.sight.IeMinText = noon_boxes_[2].edit->text().toStdString();
    in.sight.IeMode = kIeKinds[std::max(0, ie_kind_->currentIndex())];
    in.sight.DecDegText = noon_boxes_[3].edit->text().toStdString();
    in.sight.DecMinText = noon_boxes_[4].edit->text().toStdString();
    in.sight.DecSouth = dec_name_->currentIndex() == 1;
    in.sight.Corrections = corrections_();
    in.bearing = kBearings[std::max(0, bearing_->currentIndex())];
    NoonWork work;
    std::string refusal = WorkNoonLatitude(in, work, TranslatedUtf8);
    if (!refusal.empty()) return refuse(noon_boxes_[0].edit, tr("Noon sight: %1").arg(Qt8(refusal))), sheet_->setContent({});
    b = NoonForFix(work);
    found_dec = *almanac_dec;
  } else {
    b = fixSightOf(sights_[static_cast<std::size_t>(second)]);
  }
  fix_ = CrossSights(a, run, b, TranslatedUtf8);
  if (!fix_.refusal.empty()) {
    sheet_->setContent({});
    return showResult(tr("No fix: %1").arg(Qt8(fix_.refusal)), true);
  }
  has_fix_ = true;
  QString text = tr("Fix %1 %2; cut %3°; %4 workings")
                     .arg(Qt8(ChartLatitude(fix_.position.lat)), Qt8(ChartLongitude(fix_.position.lon_east)),
                          Qt8(Fixed(fix_.cut, 1)), QString::number(fix_.workings));
  if (!found_dec.isEmpty()) text += QLatin1Char('\n') + found_dec;
  for (const std::string& warning : fix_.warnings) text += QLatin1Char('\n') + tr("Warning: %1").arg(Qt8(warning));
  sheet_->setContent(SheetOfFix(fix_, a, b, fix_.second_at_dr.line.through, TranslatedUtf8));
  showResult(text, false);
}

// With a date, the almanac's declination at local noon where the first
// sight's position, carried by the run, puts the ship fills the declination
// boxes, and its words are returned; without one, nothing is filled and ""
// is returned. A date refused is marked red and named with its range:
// nothing then.
std::optional<QString> PositionWindow::declinationFromDate(const Sight& first, const Run& run) {
  const QString text = noon_date_->text();
  if (text.isEmpty()) return QString();
  std::optional<CivilDate> date = ParseIsoDate(text.toStdString());
  if (!date) {
    refuse(noon_date_, tr("%1: %2 is not taken").arg(noonDateRange(), text));
    return std::nullopt;
  }
  const Position from = first.line.line.through;
  const Position noon = AlongRhumbLine(from, run).value_or(from);
  NoonAlmanac found = AlmanacAtLocalNoon(*date, noon.lon_east, TranslatedUtf8);
  if (!found.sun) {
    refuse(noon_date_, tr("%1: %2").arg(noonDateRange(), Qt8(found.error)));
    return std::nullopt;
  }
  AlmanacEntryTexts texts = EntryTexts(*found.sun);
  noon_boxes_[3].edit->setText(Qt8(texts.dec_deg));
  noon_boxes_[4].edit->setText(Qt8(texts.dec_min));
  dec_name_->setCurrentIndex(found.sun->dec_south ? 1 : 0);
  return tr("Dec %1 from the almanac, at local noon in %2: %3 on %4")
      .arg(Qt8(DeclinationWords(*found.sun)), Qt8(ChartLongitude(noon.lon_east)), Qt8(GmtLabel(found.at.ut_hours, TranslatedUtf8)),
           Qt8(IsoDateText(found.at.date)));
}

QString PositionWindow::fixText() const { return result_->text(); }

void PositionWindow::copyFix() {
  if (!has_fix_) return QApplication::beep();
  QApplication::clipboard()->setText(fixText() + QLatin1Char('\n') + Qt8(sheet_->sheet().description) + QLatin1Char('\n'));
}

bool PositionWindow::saveSheet(const QString& file) {
  const QSizeF size(1040, 840);
  if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(tr("Plotting sheet"));
    PlottingSheet sheet = SheetOnDevice(sheet_->content(), size, font(), &svg);
    svg.setDescription(Qt8(sheet.description));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    PaintSheet(painter, sheet, PaperInk(font()));
    return painter.end();
  }
  QImage image(size.toSize(), QImage::Format_RGB32);
  QPainter painter(&image);
  PaintSheet(painter, SheetOnDevice(sheet_->content(), size, font(), &image), PaperInk(font()));
  painter.end();
  return image.save(file, "PNG");
}

void PositionWindow::saveSheetAs() {
  QString file = dialogs_.SaveFileName(this, QStringLiteral("plotting-sheet.png"));
  if (file.isEmpty()) return;
  const bool existed = QFileInfo::exists(file);
  if (!saveSheet(file)) dialogs_.SaveFailed(this, file, tr("the picture could not be written"), existed);
}

void PositionWindow::printSheet() {
  QPrinter printer;
  printer.setDocName(tr("Plotting sheet"));
  if (!dialogs_.SetUpPrinter(this, printer)) return;
  QPainter painter;
  if (!painter.begin(&printer)) return dialogs_.PrintFailed(this, printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName());
  const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  QFont font = this->font();
  font.setPointSizeF(10);
  PlottingSheet sheet = SheetOnDevice(sheet_->content(), page.size(), font, &printer);
  PaintSheet(painter, sheet, PaperInk(font));
  painter.end();
}
