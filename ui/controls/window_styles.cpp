// SPDX-License-Identifier: MIT
#include "ui/controls/window_styles.h"

#include <QPainter>
#include <QPaintDevice>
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

void WindowStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                       bool enabled, const QString& text, QPalette::ColorRole role) const {
  if (text.isEmpty() || rect.isEmpty()) return;
  const qreal scale = painter->device()->devicePixelRatioF();
  Key key{text, flags, rect.width(), rect.height(), enabled, palette.color(role).rgba(), painter->font(), scale};
  auto found = pictures_.find(key);
  if (found == pictures_.end()) {
    // A caption drawn once (as every caption is when the window first
    // appears) is drawn as it is; only the second time is it kept.
    if (seen_once_.insert(key).second) {
      QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
      return;
    }
    QPixmap picture(QSize(qCeil(rect.width() * scale), qCeil(rect.height() * scale)));
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter on_picture(&picture);
    on_picture.setFont(painter->font());
    on_picture.setPen(painter->pen());
    QProxyStyle::drawItemText(&on_picture, QRect(QPoint(0, 0), rect.size()), flags, palette, enabled, text, role);
    on_picture.end();
    found = pictures_.emplace(std::move(key), std::move(picture)).first;
  }
  painter->drawPixmap(rect.topLeft(), found->second);
}
