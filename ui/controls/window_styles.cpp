// SPDX-License-Identifier: MIT
#include "ui/controls/window_styles.h"

#include <QStyleOptionButton>

namespace {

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
    return QProxyStyle::subElementRect(element, option, widget);
  QStyleOptionButton shorter = Shorter(*button, *look);
  return QProxyStyle::subElementRect(element, &shorter, widget);
}

// The style places circle and caption inside the option's rectangle itself
// when it draws them, so the drawing is given the shorter one too.
void WindowStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  const OptionLook* look = lookOf(widget);
  if (button == nullptr || element != CE_RadioButton || look == nullptr || look->below == 0)
    return QProxyStyle::drawControl(element, option, painter, widget);
  QStyleOptionButton shorter = Shorter(*button, *look);
  QProxyStyle::drawControl(element, &shorter, painter, widget);
}
