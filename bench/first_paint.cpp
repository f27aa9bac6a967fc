// SPDX-License-Identifier: MIT
#include "bench/first_paint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <map>
#include <string_view>

#include "ui/window/control_table.h"
#include "ui/look/twips.h"

void ColdStart() { QPixmapCache::clear(); }

void ShowUntilPainted(QWidget& window) {
  PaintCounter counter;
  window.installEventFilter(&counter);
  window.show();
  while (counter.paints == 0) QCoreApplication::processEvents();
  window.removeEventFilter(&counter);
}

std::unique_ptr<QWidget> PlainControlsWindow(QSize size, const QFont& font) {
  auto window = std::make_unique<QWidget>();
  window->setFixedSize(size);
  window->setFont(font);
  std::map<std::string_view, QWidget*> containers;
  auto px = [](int twips) { return TwipsToPixels(twips, 96); };
  for (const ControlSpec& row : Form8Controls()) {
    QWidget* container = row.container.empty() ? window.get() : containers.at(row.container);
    QString caption = QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size()));
    QWidget* made = nullptr;
    switch (row.kind) {
      case ControlKind::Label: made = new QLabel(caption, container); break;
      case ControlKind::TextBox: made = new QLineEdit(container); break;
      case ControlKind::DropDown: {
        auto* list = new QComboBox(container);
        for (std::string_view item : row.items) list->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
        made = list;
        break;
      }
      case ControlKind::Frame: made = new QWidget(container); break;
      case ControlKind::CaptionedFrame: made = new QGroupBox(caption, container); break;
      case ControlKind::Option: made = new QRadioButton(caption, container); break;
      case ControlKind::CheckBox: made = new QCheckBox(caption, container); break;
      case ControlKind::Button: made = new QPushButton(caption, container); break;
      case ControlKind::Line: continue;
    }
    made->setGeometry(px(row.left), px(row.top), px(row.width), px(row.height));
    if (row.hidden) made->hide();
    containers[row.name] = made;
  }
  return window;
}
