#include "ui/output/worked_sight_view.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <vector>

#include "output/print_surface.h"
#include "ui/window/twips.h"
#include "ui/window/window_fonts.h"
#include "ui/output/worked_sight_accessible.h"
#include "ui/output/focus_mark.h"

WorkedSightView::WorkedSightView(const PrintSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  InstallWorkedSightAccessible();
  setObjectName(QStringLiteral("outputArea"));
  setFocusPolicy(Qt::NoFocus);
  copy_ = new QAction(QStringLiteral("Copy worked sight"), this);
  copy_->setObjectName(QStringLiteral("actCopyWorkedSight"));
  // Nothing to copy until the first worked sight.
  copy_->setEnabled(false);
  connect(copy_, &QAction::triggered, this, &WorkedSightView::CopyWorkedSight);
  addAction(copy_);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void WorkedSightView::Printed(bool worked_sight) {
  shows_worked_sight_ = worked_sight;
  // A notice of why no worked sight could be made is no worked sight to
  // compare a hand reduction with.
  copy_->setEnabled(worked_sight);
  // Tab reaches the printed text, so that a screen reader can read it.
  setFocusPolicy(surface_.Lines().empty() ? Qt::NoFocus : Qt::TabFocus);
  QString shown = ShownText();
  if (shown != announced_) {
    QAccessibleTextUpdateEvent changed(this, 0, announced_, shown);
    QAccessible::updateAccessibility(&changed);
    announced_ = shown;
  }
  update();
}

QString WorkedSightView::ShownText() const {
  QString text;
  for (const std::string& line : surface_.Lines()) {
    text += QString::fromStdString(line);
    text += QLatin1Char('\n');
  }
  return text;
}

void WorkedSightView::CopyWorkedSight() const {
  if (!shows_worked_sight_) return;
  QGuiApplication::clipboard()->setText(ShownText());
}

const QFont& WorkedSightView::PrintFontFor(const std::string& family) const {
  if (family != print_family_) {
    print_family_ = family;
    print_font_ = PrintFont(family);
  }
  return print_font_;
}

// The surface's top is measured from the window's client area.
int WorkedSightView::TextTop() const {
  return TwipsToPixels(surface_.Top(), screen()->logicalDotsPerInchY()) - y();
}

QRect WorkedSightView::CellRect(int line, int column) const {
  const QFont& font = PrintFontFor(surface_.FontName());
  qreal column_width = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  int line_height = QFontMetrics(font).height();
  // Cells abut: each runs from its column's start to the next one's.
  int left = static_cast<int>(std::floor(column * column_width));
  int right = static_cast<int>(std::floor((column + 1) * column_width));
  int top = TextTop() + line * line_height;
  return {QPoint(left, top), QPoint(right - 1, top + line_height - 1)};
}

void WorkedSightView::paintEvent(QPaintEvent*) {
  std::vector<std::string> lines = surface_.Lines();
  if (lines.empty()) return;
  QPainter painter(this);
  const QFont& font = PrintFontFor(surface_.FontName());
  painter.setFont(font);
  painter.setPen(palette().color(QPalette::WindowText));
  QFontMetrics metrics(font);
  // The column width is the face's own advance, fractional where the screen
  // is scaled and glyphs are not snapped to whole pixels, so that the
  // columns of a run drawn in one piece fall on the same grid as the starts
  // of the runs after it.
  QFontMetricsF exact(font);
  bool fixed_pitch = QFontInfo(font).fixedPitch();
  qreal column_width = exact.horizontalAdvance(QLatin1Char('0'));
  int line_height = metrics.height();
  int top = TextTop();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    qreal baseline = top + static_cast<int>(k) * line_height + metrics.ascent();
    // Each run of characters starts at its own column, so that a glyph of
    // another width cannot shift the columns after it; blanks stay unpainted.
    QList<uint> chars = QString::fromStdString(lines[k]).toUcs4();
    qsizetype c = 0;
    while (c < chars.size()) {
      if (chars[c] == U' ') {
        ++c;
        continue;
      }
      qsizetype start = c;
      while (c < chars.size() && chars[c] != U' ') ++c;
      QString run = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData() + start), c - start);
      if (fixed_pitch || std::abs(exact.horizontalAdvance(run) - column_width * static_cast<qreal>(run.size())) < 0.01) {
        painter.drawText(QPointF(static_cast<qreal>(start) * column_width, baseline), run);
      } else {
        for (qsizetype i = start; i < c; ++i) {
          painter.drawText(QPointF(static_cast<qreal>(i) * column_width, baseline),
                           QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData() + i), 1));
        }
      }
    }
  }
  if (hasFocus()) DrawFocusMark(painter, *this);
}
