// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPixmap>
#include <QProxyStyle>
#include <map>
#include <set>
#include <tuple>

// The application's style as the main window's buttons and option buttons
// use it, one for the window (each such style starts a style of its own
// underneath, which is what costs when the window opens):
// - A caption drawn a second time is kept as a picture and drawn from it
//   from then on. A click repaints its button twice, pressed and released,
//   and laying the caption out each time cost more than all the rest of a
//   Calculate.
// - An option button may have a circle of its own size, and keep its circle
//   and caption some pixels short of its foot (see MatchOptionButtons); a
//   style sheet would do the same at a millisecond's cost when the window
//   opens, every such button being polished and drawn through the
//   style-sheet machinery.
class WindowStyle : public QProxyStyle {
 public:
  struct OptionLook {
    int circle;  // pixels
    int below;   // pixels kept clear above the button's foot
  };
  void setOptionLook(const QWidget* option, OptionLook look) { looks_[option] = look; }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override;

 private:
  const OptionLook* lookOf(const QWidget* widget) const;

  std::map<const QWidget*, OptionLook> looks_;
  // Caption, flags, size, enabled, colour, font, device scale. The font is
  // compared as a font: its key string would be built afresh at every
  // drawing.
  using Key = std::tuple<QString, int, int, int, bool, QRgb, QFont, qreal>;
  mutable std::set<Key> seen_once_;
  mutable std::map<Key, QPixmap> pictures_;
};
