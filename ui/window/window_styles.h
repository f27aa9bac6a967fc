#pragma once

#include <QPixmap>
#include <QProxyStyle>
#include <map>
#include <set>
#include <tuple>

// The application's style, keeping each caption it has drawn as a picture
// and drawing the picture again. A click repaints its button twice, pressed
// and released, and laying the caption out each time cost more than all the
// rest of a Calculate.
class CaptionPictureStyle : public QProxyStyle {
 public:
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override;

 private:
  // Caption, flags, size, enabled, colour, font, device scale.
  using Key = std::tuple<QString, int, int, int, bool, QRgb, QString, qreal>;
  mutable std::set<Key> seen_once_;
  mutable std::map<Key, QPixmap> pictures_;
};
