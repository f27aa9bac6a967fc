#include "ui/output/focus_mark.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

void DrawFocusMark(QPainter& painter, const QWidget& widget) {
  QStyleOptionFocusRect option;
  option.initFrom(&widget);
  option.rect = widget.rect().adjusted(1, 1, -1, -1);
  option.backgroundColor = widget.palette().color(QPalette::Window);
  widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}
