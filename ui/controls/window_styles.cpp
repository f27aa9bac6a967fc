// SPDX-License-Identifier: MIT
#include "ui/controls/window_styles.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionSpinBox>

#include "ui/entry/contrast.h"

namespace {

// The least contrast of a control's edge against what lies beside it (WCAG
// 2.1, 1.4.11 non-text contrast), and some over it: a circle's edge is
// anti-aliased, and its pixels fall short of the colour drawn.
constexpr double kEdgeContrast = 3.0;
constexpr double kEdgeMargin = 1.0;

// A palette whose window is darker than its text.
bool IsDark(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  auto channel = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// The style draws an edge a shade darker than a colour of the palette: by
// 40 % (a box's frame, from the window), 50 % (a circle, from the window) or
// 25 % (a focused frame, from the highlight). This is `from`, taken toward
// the text's colour only as far as that edge stands out from the window and
// from a box's inside.
QColor LightEnoughFor(const QPalette& palette, const QColor& from, int darker_by) {
  const QColor window = palette.color(QPalette::Window);
  const QColor base = palette.color(QPalette::Base);
  const QColor text = palette.color(QPalette::WindowText);
  constexpr int kSteps = 40;
  for (int step = 0; step < kSteps; ++step) {
    QColor shade = Mix(from, text, static_cast<double>(step) / kSteps);
    QColor edge = shade.darker(darker_by);
    if (ContrastRatio(edge, window) >= kEdgeContrast + kEdgeMargin &&
        ContrastRatio(edge, base) >= kEdgeContrast + kEdgeMargin)
      return shade;
  }
  return text;
}

// The palette's window and highlight, from which the style takes the edges
// and the focused edges, made light enough for those edges to stand out.
void LightenForEdges(QPalette& palette, int darker_by) {
  const QPalette given = palette;
  palette.setColor(QPalette::Window, LightEnoughFor(given, given.color(QPalette::Window), darker_by));
  palette.setColor(QPalette::Highlight, LightEnoughFor(given, given.color(QPalette::Highlight), 125));
}

QStyleOptionButton Shorter(const QStyleOptionButton& button, WindowStyle::OptionLook look) {
  QStyleOptionButton shorter(button);
  shorter.rect.setBottom(shorter.rect.bottom() - look.below);
  return shorter;
}

}  // namespace

const WindowStyle::OptionLook* WindowStyle::lookOf(const QWidget* widget) const {
  auto found = looks_.find(widget);
  return found == looks_.end() ? nullptr : &found->second;
}

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const OptionLook* look = lookOf(widget);
  if (look != nullptr && (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight))
    return look->circle;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect WindowStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
  bool placed = element == SE_RadioButtonIndicator || element == SE_RadioButtonContents ||
                element == SE_RadioButtonFocusRect || element == SE_RadioButtonClickRect;
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  const OptionLook* look = lookOf(widget);
  if (button == nullptr || !placed || look == nullptr || look->below == 0)
    return EdgeStyle::subElementRect(element, option, widget);
  QStyleOptionButton shorter = Shorter(*button, *look);
  return EdgeStyle::subElementRect(element, &shorter, widget);
}

// The style places circle and caption inside the option's rectangle itself
// when it draws them, so the drawing is given the shorter one too.
void WindowStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  const OptionLook* look = lookOf(widget);
  if (button == nullptr || element != CE_RadioButton || look == nullptr || look->below == 0)
    return EdgeStyle::drawControl(element, option, painter, widget);
  QStyleOptionButton shorter = Shorter(*button, *look);
  EdgeStyle::drawControl(element, &shorter, painter, widget);
}

void EdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  const bool edged =
      element == PE_FrameLineEdit || element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox;
  if (!edged || !IsDark(option->palette)) return QProxyStyle::drawPrimitive(element, option, painter, widget);
  // The option is copied whole under its own type: a check box's indicator
  // is drawn from a button's option.
  auto draw = [&](auto copy) {
    LightenForEdges(copy.palette, element == PE_IndicatorRadioButton ? 150 : 140);
    QProxyStyle::drawPrimitive(element, &copy, painter, widget);
  };
  if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
    draw(*button);
  } else if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
    draw(*frame);
  } else {
    draw(*option);
  }
  if (element != PE_IndicatorRadioButton || !(option->state & State_On)) return;
  // The chosen option's mark: a disc in the text's colour, over half the
  // circle across (the style's own is two fifths, and greyed).
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(Qt::NoPen);
  painter->setBrush(option->palette.color(QPalette::Text));
  // Centred as the style centres the circle, whose radius this is.
  const QRect& circle = option->rect;
  const qreal outline_radius = (circle.width() + (circle.width() + 1) % 2) / 2.0 - 1;
  painter->drawEllipse(QPointF(circle.center() + QPoint(1, 1)), outline_radius / 1.7, outline_radius / 1.7);
  painter->restore();
}

void EdgeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
  const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
  if (control != CC_SpinBox || spin == nullptr || !IsDark(option->palette))
    return QProxyStyle::drawComplexControl(control, option, painter, widget);
  QStyleOptionSpinBox copy(*spin);
  LightenForEdges(copy.palette, 140);
  QProxyStyle::drawComplexControl(control, &copy, painter, widget);
}

void KeepEdgesSeen(QWidget* window) {
  // Made after the window's controls, the style goes with the window after
  // them.
  auto* style = new EdgeStyle;
  style->setParent(window);
  for (QWidget* control : window->findChildren<QWidget*>()) {
    bool box = qobject_cast<QLineEdit*>(control) != nullptr &&
               qobject_cast<QAbstractSpinBox*>(control->parentWidget()) == nullptr &&
               qobject_cast<QComboBox*>(control->parentWidget()) == nullptr;
    auto* frame = qobject_cast<QGroupBox*>(control);
    bool edged = box || qobject_cast<QAbstractSpinBox*>(control) != nullptr ||
                 qobject_cast<QCheckBox*>(control) != nullptr || qobject_cast<QRadioButton*>(control) != nullptr ||
                 (frame != nullptr && frame->isCheckable());
    if (edged && control->style() == QApplication::style()) control->setStyle(style);
  }
}
