// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QRect>

// A frame with a border and a caption, drawn as the control table places
// it: the caption at the frame's top edge, the border line through the
// middle of the caption and broken under it, and the inside in the window's
// own back colour (the style's group box puts its border below the caption,
// across the options, and fills the inside with a shade of its own). The
// caption stays the frame's title and so its accessible name.
class PlacesFrame : public QGroupBox {
  Q_OBJECT

 public:
  PlacesFrame(const QString& caption, QWidget* parent);

  // Where the caption is drawn, and the row of the border's top line.
  QRect captionRect() const;
  int borderTop() const;
  QColor borderColour() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
