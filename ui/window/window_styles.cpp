#include "ui/window/window_styles.h"

#include <QPainter>
#include <QPaintDevice>

void CaptionPictureStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                       bool enabled, const QString& text, QPalette::ColorRole role) const {
  if (text.isEmpty() || rect.isEmpty()) return;
  const qreal scale = painter->device()->devicePixelRatioF();
  Key key{text,    flags, rect.width(), rect.height(), enabled, palette.color(role).rgba(), painter->font().key(),
          scale};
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
