// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>
#include <map>

// The application's style with the edges of boxes, spin boxes, option
// circles and check boxes kept in sight. In a dark palette the style draws
// those edges a shade darker than the window, which is then all but black on
// black, and the mark of a chosen option as a small grey dot. There they are
// drawn in a grey that stands out from the window and the boxes' insides by
// at least the contrast asked of a control's edges, and the mark in the
// text's colour, larger. A light palette is drawn as the style draws it.
class EdgeStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
};

// Gives every box, spin box, option button, check box and frame with a check
// box in `window` the edges of an EdgeStyle, one that the window owns.
void KeepEdgesSeen(QWidget* window);

// The main window's style for its boxes, option buttons and check box, one
// for the window (each such style starts a style of its own underneath,
// which is what costs when the window opens): its edges are seen in a dark
// palette, and an option button may have a
// circle of its own size, and keep its circle and caption some pixels short
// of its foot (see MatchOptionButtons). A style sheet would do the same at a
// millisecond's cost when the window opens, every such button being
// polished and drawn through the style-sheet machinery.
class WindowStyle : public EdgeStyle {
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

 private:
  const OptionLook* lookOf(const QWidget* widget) const;

  std::map<const QWidget*, OptionLook> looks_;
};
