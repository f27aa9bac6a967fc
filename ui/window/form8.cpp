#include "ui/window/form8.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QScreen>
#include <algorithm>

#include "core/reduction.h"
#include "output/worked_sight.h"
#include "ui/window/caption_fit.h"
#include "ui/window/control_table.h"
#include "ui/window/dialog_feedback.h"
#include "ui/window/drop_down_accessible.h"
#include "ui/entry/entry_fields.h"
#include "ui/output/fault_notice.h"
#include "ui/entry/focus_hold.h"
#include "ui/help/form1.h"
#include "ui/window/window_fonts.h"
#include "ui/window/twips.h"
#include "ui/window/window_styles.h"
#include "ui/output/worked_sight_view.h"

namespace {

constexpr int kRuleThickness = 2;  // pixels
constexpr int kSeparatorTop = 2160;

// The icon's picture is compiled in: reading it from a resource would have
// the image plug-ins probed for its format at every start.
#include "ui/window/resources/timesight.xpm"

QString Qt8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

Form8::Form8(WindowFeedback* feedback)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      feedback_(feedback) {
  work_.Pi = ComputePi();
  InstallDropDownAccessible();
  if (feedback_ == nullptr) {
    own_feedback_ = std::make_unique<DialogFeedback>(this);
    feedback_ = own_feedback_.get();
  }
  dpi_ = screen()->logicalDotsPerInchY();
  setObjectName(QStringLiteral("Form8"));
  setWindowTitle(QString::fromUtf8(kForm8Caption));
  setWindowIcon(QIcon(QPixmap(timesight_icon)));
  setFont(WindowFont());
  // The window, its labels, frames and options share the system's window
  // background; painting is the window's own.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Active, QPalette::Base));
  setPalette(palette);
  setAutoFillBackground(true);
  setGeometry(Px(kForm8Left), Px(kForm8Top), Px(kForm8ClientWidth), Px(kForm8ClientHeight));
  setFixedSize(Px(kForm8ClientWidth), Px(kForm8ClientHeight));

  Build();
  BuildTabStops();
  Load();
  Wire();
  Control("txtTime")->setFocus();
}

Form8::~Form8() {
  delete help_.data();
  // The controls outlive this destructor's members: they give the window's
  // own styles back first.
  for (auto& [name, control] : controls_) {
    bool own_style = control->style() == caption_style_.get();
    for (auto& [room, style] : circle_styles_) own_style = own_style || control->style() == style.get();
    if (own_style) control->setStyle(nullptr);
  }
}

// The application's style with a radio circle of `room` pixels; a style of
// the window's own rather than a style sheet, which would have every such
// button polished and drawn through the style-sheet machinery.
QStyle* Form8::CircleStyle(int room) {
  auto& style = circle_styles_[room];
  if (style == nullptr) style = std::make_unique<SmallCircleStyle>(room);
  return style.get();
}

Form1* Form8::HelpWindow() const { return help_.data(); }

int Form8::Px(int twips) const { return TwipsToPixels(twips, dpi_); }

QWidget* Form8::Control(std::string_view name) const {
  auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

void Form8::Build() {
  for (const ControlSpec& row : Form8Controls()) {
    if (row.kind == ControlKind::Line) {
      rules_.push_back(&row);
      continue;
    }
    QWidget* container = row.container.empty() ? this : Control(row.container);
    QWidget* control = Make(row, container);
    control->setObjectName(Qt8(row.name));
    control->setGeometry(Px(row.left), Px(row.top), Px(row.width), Px(row.height));
    if (!row.tooltip.empty()) control->setToolTip(Qt8(row.tooltip));
    if (!row.accessible_name.empty()) control->setAccessibleName(Qt8(row.accessible_name));
    control->setFocusPolicy(row.tab >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    if (row.hidden) control->hide();
    FitCaption(control);
    controls_.emplace(std::string(row.name), control);
  }
  output_ = new WorkedSightView(surface_, this);
  output_->setGeometry(OutputArea());
}

QWidget* Form8::Make(const ControlSpec& row, QWidget* container) {
  switch (row.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(Qt8(row.caption), container);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::TextBox: {
      auto* box = new QLineEdit(container);
      if (row.max_length > 0) box->setMaxLength(row.max_length);
      return box;
    }
    case ControlKind::DropDown: {
      auto* list = new QComboBox(container);
      for (std::string_view item : row.items) list->addItem(Qt8(item));
      return list;
    }
    case ControlKind::Frame:
      return new QWidget(container);
    case ControlKind::CaptionedFrame:
      return new QGroupBox(Qt8(row.caption), container);
    case ControlKind::Option: {
      auto* option = new QRadioButton(Qt8(row.caption), container);
      option->setChecked(row.selected);
      // Some option buttons are lower than the style's own circle; a circle
      // one pixel lower than the button is drawn whole instead of cut off.
      int room = Px(row.height) - 1;
      if (room < option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, option)) {
        option->setStyle(CircleStyle(room));
      }
      return option;
    }
    case ControlKind::CheckBox: {
      auto* check = new QCheckBox(Qt8(row.caption), container);
      check->setChecked(row.selected);
      return check;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(Qt8(row.caption), container);
      button->setAutoDefault(false);  // Enter and Escape run no command
      if (caption_style_ == nullptr) caption_style_ = std::make_unique<CaptionPictureStyle>();
      button->setStyle(caption_style_.get());
      return button;
    }
    case ControlKind::Line:
      break;
  }
  return new QWidget(container);
}

void Form8::BuildTabStops() {
  std::vector<const ControlSpec*> order;
  for (const ControlSpec& row : Form8Controls()) {
    if (row.tab >= 0) order.push_back(&row);
  }
  std::sort(order.begin(), order.end(), [](const ControlSpec* a, const ControlSpec* b) { return a->tab < b->tab; });
  const ControlSpec* previous = nullptr;
  for (const ControlSpec* row : order) {
    // Option buttons of one frame are one stop.
    bool joins = previous != nullptr && row->kind == ControlKind::Option && previous->kind == ControlKind::Option &&
                 row->container == previous->container;
    if (joins) {
      tab_stops_.back().push_back(Control(row->name));
    } else {
      tab_stops_.push_back({Control(row->name)});
    }
    previous = row;
  }
}

void Form8::Load() {
  ControlAs<QComboBox>("cboDec")->setCurrentIndex(0);
  ControlAs<QComboBox>("cboL")->setCurrentIndex(0);
  ControlAs<QComboBox>("cboIE")->setCurrentIndex(0);
}

void Form8::Wire() {
  fields_ = new EntryFields([this](std::string_view name) { return Control(name); },
                            ControlAs<QAbstractButton>("optHsDMS"), *feedback_, this);
  hold_ = new FocusHold(this, [this] { return fields_->HoldsFocus(focusWidget()); });
  for (const auto& stop : tab_stops_) {
    for (QWidget* control : stop) hold_->Watch(control);
  }
  connect(ControlAs<QPushButton>("cmdMarovel"), &QPushButton::clicked, this, &Form8::Calculate);
  connect(ControlAs<QCheckBox>("chkMinutes"), &QCheckBox::toggled, this, &Form8::Calculate);
  connect(ControlAs<QRadioButton>("optHsDMm"), &QRadioButton::clicked, this, &Form8::SwitchToDmM);
  connect(ControlAs<QRadioButton>("optHsDMS"), &QRadioButton::clicked, this, &Form8::SwitchToDms);
  connect(ControlAs<QPushButton>("cmdHelp"), &QPushButton::clicked, this, &Form8::ShowHelp);
}

void Form8::showEvent(QShowEvent* event) {
  hold_->AttachTo(windowHandle());
  QWidget::showEvent(event);
}

bool Form8::focusNextPrevChild(bool next) {
  QWidget* current = focusWidget();
  if (fields_->HoldsFocus(current)) return true;  // Tab and Shift+Tab are held too
  int count = static_cast<int>(tab_stops_.size());
  int at = -1;
  for (int i = 0; i < count && at < 0; ++i) {
    const auto& stop = tab_stops_[static_cast<std::size_t>(i)];
    if (std::find(stop.begin(), stop.end(), current) != stop.end()) at = i;
  }
  if (at < 0) at = next ? count - 1 : 0;
  for (int step = 1; step <= count; ++step) {
    int i = ((at + (next ? step : -step)) % count + count) % count;
    const auto& stop = tab_stops_[static_cast<std::size_t>(i)];
    QWidget* target = stop.front();
    for (QWidget* member : stop) {
      auto* option = qobject_cast<QAbstractButton*>(member);
      if (option != nullptr && option->isChecked()) target = member;
    }
    if (target->isVisible() && target->isEnabled()) {
      target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;
}

QString Form8::Text(std::string_view box) const { return ControlAs<QLineEdit>(box)->text(); }

bool Form8::Selected(std::string_view option) const { return ControlAs<QAbstractButton>(option)->isChecked(); }

SightInputs Form8::Snapshot() const {
  SightInputs in;
  in.TimeText = Text("txtTime").toStdString();
  in.DecDegText = Text("txtDecDeg").toStdString();
  in.DecMinText = Text("txtDecMin").toStdString();
  in.DecSouth = ControlAs<QComboBox>("cboDec")->currentText() == QStringLiteral("S");
  in.LatDegText = Text("txtLDeg").toStdString();
  in.LatMinText = Text("txtLMin").toStdString();
  in.LatSouth = ControlAs<QComboBox>("cboL")->currentText() == QStringLiteral("S");
  in.HsDegText = Text("txtHsDeg").toStdString();
  in.HsMinText = Text("txtHsMin").toStdString();
  in.HsSecText = Text("txtHsSec").toStdString();
  in.IeDegText = Text("txtIEdeg").toStdString();
  in.IeMinText = Text("txtIEmin").toStdString();
  in.IeSecText = Text("txtIESec").toStdString();
  in.IeMode = ControlAs<QComboBox>("cboIE")->currentText().toStdString();
  in.EqtMinText = Text("txtEqTMin").toStdString();
  in.EqtSecText = Text("txtEqTSec").toStdString();
  in.SunBehind = Selected("optEqTplus");
  in.SunAhead = Selected("optEqTminus");
  in.Morning = Selected("optAM");
  in.Afternoon = Selected("optPM");
  in.DmsFormat = Selected("optHsDMS");
  in.RoundToTable = ControlAs<QCheckBox>("chkMinutes")->isChecked();
  return in;
}

void Form8::Calculate() {
  // Seconds count only in the DMS format.
  if (!Selected("optHsDMS")) {
    ControlAs<QLineEdit>("txtHsSec")->setText(QString());
    ControlAs<QLineEdit>("txtIESec")->setText(QString());
  }
  SightInputs in = Snapshot();
  ReductionFault fault = RunReduction(in, work_);
  if (fault == ReductionFault::None) {
    DisplayMarovel(work_, in, surface_);
  } else {
    PrintFaultNotice(fault, surface_);
  }
  output_->Printed(fault == ReductionFault::None);
}

void Form8::SwitchToDmM() {
  if (!Selected("optHsDMm")) return;
  for (std::string_view name : {"txtHsSec", "lblHsSec", "txtIESec", "lblIEsec"}) Control(name)->hide();
  // The minutes boxes have another range in each format.
  ControlAs<QLineEdit>("txtHsMin")->setText(QString());
  ControlAs<QLineEdit>("txtIEmin")->setText(QString());
}

void Form8::SwitchToDms() {
  if (!Selected("optHsDMS")) return;
  for (std::string_view name : {"txtHsSec", "lblHsSec", "txtIESec", "lblIEsec"}) Control(name)->show();
  for (std::string_view name : {"txtHsMin", "txtIEmin", "txtHsSec", "txtIESec"}) {
    ControlAs<QLineEdit>(name)->setText(QString());
  }
}

void Form8::ShowHelp() {
  if (help_ == nullptr) help_ = new Form1();  // no owner: it lives beside this window
  help_->show();
  help_->raise();
  help_->activateWindow();
}

QRect Form8::OutputArea() const {
  int top = Px(kSeparatorTop) + kRuleThickness;
  return QRect(0, top, width(), height() - top);
}

void Form8::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QColor line_colour = palette().color(QPalette::WindowText);
  for (const ControlSpec* rule : rules_) {
    painter.fillRect(Px(rule->left), Px(rule->top), Px(rule->width), kRuleThickness, line_colour);
  }
}
