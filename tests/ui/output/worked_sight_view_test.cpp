// SPDX-License-Identifier: MIT
// The worked sight is drawn in its character columns: every character inside
// its own cell, and nothing in the cells a tab or a space left blank, at the
// screen's scale, whatever it is (CTest runs these at 1 and at 2).

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <memory>
#include <string>

#include "tests/ui/form8_fixture.h"
#include "ui/output/worked_sight_view.h"

namespace {

class WorkedSightViewTest : public Form8Fixture {
 protected:
  WorkedSightView* View() const { return form->findChild<WorkedSightView*>(QStringLiteral("outputArea")); }

  // The view as drawn, in device pixels.
  QImage Drawn() const { return View()->grab().toImage(); }

  static int InkIn(const QImage& image, QRect cell, qreal scale) {
    QRect device(QPoint(qRound(cell.left() * scale), qRound(cell.top() * scale)),
                 QPoint(qRound((cell.right() + 1) * scale) - 1, qRound((cell.bottom() + 1) * scale) - 1));
    device = device.intersected(image.rect());
    QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int ink = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
      for (int x = device.left(); x <= device.right(); ++x) ink += image.pixel(x, y) != background;
    }
    return ink;
  }

  // A window of its own with the same entries and options as the main
  // window's, worked there before it is first shown, so that its first
  // drawing is of this sight.
  std::unique_ptr<Form8> FreshlyWorked() {
    auto fresh = std::make_unique<Form8>(&feedback);
    for (const char* box : {"txtTime", "txtDecDeg", "txtDecMin", "txtLDeg", "txtLMin", "txtHsDeg", "txtHsMin",
                            "txtEqTMin", "txtEqTSec"}) {
      fresh->controlAs<QLineEdit>(box)->setText(Box(box)->text());
    }
    fresh->controlAs<QAbstractButton>("optPM")->setChecked(Button("optPM")->isChecked());
    fresh->controlAs<QAbstractButton>("chkMinutes")->blockSignals(true);
    fresh->controlAs<QAbstractButton>("chkMinutes")->setChecked(Button("chkMinutes")->isChecked());
    fresh->controlAs<QAbstractButton>("chkMinutes")->blockSignals(false);
    fresh->calculate();
    EXPECT_EQ(fresh->surface().Lines(), Printed());
    fresh->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(fresh.get()));
    return fresh;
  }

  // What the screen shows of a window's worked sight, once every pending
  // repaint has reached it, in device pixels; null where the platform cannot
  // show the whole window (the offscreen one on a scaled screen grabs only as
  // many device pixels as the window has pixels).
  static QImage OnScreen(Form8& window) {
    QApplication::processEvents();
    auto* view = window.findChild<WorkedSightView*>(QStringLiteral("outputArea"));
    QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    qreal scale = window.devicePixelRatioF();
    if (shot.size() != (QSizeF(window.size()) * scale).toSize()) return {};
    QRect area(view->mapTo(&window, QPoint(0, 0)), view->size());
    return shot.copy(QRect(QPoint(qRound(area.left() * scale), qRound(area.top() * scale)),
                           QSize(qRound(area.width() * scale), qRound(area.height() * scale))));
  }
};

TEST_F(WorkedSightViewTest, EveryCharacterIsDrawnInItsOwnCell) {
  EnterReferenceSight();
  Click("cmdMarovel");
  ASSERT_EQ(Printed().size(), 13u);
  QImage image = Drawn();
  qreal scale = image.devicePixelRatio();
  EXPECT_EQ(image.width(), qRound(View()->width() * scale));
  std::vector<std::string> lines = Printed();
  for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
    QString line = QString::fromStdString(lines[static_cast<std::size_t>(k)]);
    for (int c = 0; c < line.size(); ++c) {
      SCOPED_TRACE("line " + std::to_string(k + 1) + " column " + std::to_string(c + 1));
      QRect cell = View()->cellRect(k, c);
      if (line[c] != QLatin1Char(' ')) {
        EXPECT_GT(InkIn(image, cell, scale), 0) << "no ink for '" << QString(line[c]).toStdString() << "'";
      } else {
        // A blank cell keeps clear of its neighbours' glyphs but for their
        // anti-aliased fringe, one device pixel wide.
        QRect inner = cell.adjusted(1, 0, -1, 0);
        EXPECT_EQ(InkIn(image, inner, scale), 0) << "a glyph runs into a blank cell";
      }
    }
  }
}

// The print keeps clear of the window's edges and of the focus mark around
// the view: the ink of the text lies a margin inside the mark, on the left
// as on the right, with the focus and without.
TEST_F(WorkedSightViewTest, ThePrintKeepsAMarginInsideTheFocusMark) {
  constexpr int kMark = 2;    // pixels of the focus mark
  constexpr int kMargin = 3;  // pixels at least between the mark and the ink
  EnterReferenceSight();
  Click("cmdMarovel");
  ASSERT_EQ(Printed().size(), 13u);
  const QColor paper = View()->palette().color(QPalette::Window);
  const QColor mark = View()->palette().color(QPalette::Highlight);
  for (bool focused : {false, true}) {
    SCOPED_TRACE(focused ? "focused" : "not focused");
    if (focused) View()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(View()->hasFocus(), focused);
    QImage image = Drawn();
    const qreal scale = image.devicePixelRatio();
    // Device columns of ink of the text: neither paper nor the mark.
    int first = image.width(), last = -1;
    const int top = qRound(View()->cellRect(0, 0).top() * scale);
    const int bottom = qRound((View()->cellRect(12, 0).bottom() + 1) * scale);
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < image.width(); ++x) {
        QRgb p = image.pixel(x, y);
        if (p == paper.rgb() || (focused && p == mark.rgb())) continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    ASSERT_GE(last, 0) << "no ink";
    EXPECT_GE(first, qRound((kMark + kMargin) * scale)) << "the text touches the left edge";
    EXPECT_LT(last, image.width() - qRound((kMark + kMargin) * scale)) << "the text runs to the right edge";
    if (focused) {
      // The mark stands on all four edges, the left one too.
      for (QPoint at : {QPoint(0, image.height() / 2), QPoint(image.width() - 1, image.height() / 2),
                        QPoint(image.width() / 2, 0), QPoint(image.width() / 2, image.height() - 1)}) {
        EXPECT_EQ(image.pixel(at), mark.rgb()) << at.x() << "," << at.y();
      }
    }
  }
}

TEST_F(WorkedSightViewTest, ColumnsLieUnderOneAnother) {
  EnterReferenceSight();
  Click("cmdMarovel");
  for (int c : {0, 10, 40, 70}) {
    SCOPED_TRACE(c);
    QRect top = View()->cellRect(0, c);
    QRect bottom = View()->cellRect(12, c);
    EXPECT_EQ(top.left(), bottom.left());
    EXPECT_EQ(top.width(), bottom.width());
    EXPECT_GT(bottom.top(), top.top());
  }
}

// After a calculation the view draws again only the cells that changed;
// the picture must be the very one a first drawing of the new sight gives.
TEST_F(WorkedSightViewTest, ADrawingOfTheChangesIsTheWholeDrawing) {
  EnterReferenceSight();
  Click("cmdMarovel");
  (void)Drawn();
  // Other figures everywhere, a line that changes its length, and the
  // longer hT line of table values.
  Box("txtTime")->setText(QStringLiteral("071512"));
  Box("txtHsDeg")->setText(QStringLiteral("21"));
  Box("txtHsMin")->setText(QStringLiteral("33.7"));
  Box("txtEqTMin")->setText(QStringLiteral("12"));
  Click("optPM");
  Click("chkMinutes");
  ASSERT_EQ(Printed().size(), 13u);
  QImage changed = Drawn();

  std::unique_ptr<Form8> fresh = FreshlyWorked();
  QImage whole = fresh->findChild<WorkedSightView*>(QStringLiteral("outputArea"))->grab().toImage();
  EXPECT_TRUE(changed == whole) << "the redrawn cells differ from a whole drawing";
}

// The screen is brought up to date only where a new sight changed the
// view: what it shows after each of a row of sights must be, pixel for
// pixel, what it shows of that sight worked first in a window of its own.
TEST_F(WorkedSightViewTest, TheScreenShowsEachSightAsIfDrawnFirst) {
  struct Step {
    const char* name;
    std::vector<std::pair<const char*, const char*>> entries;
    const char* click;
    // Worked first, and its print replaced before the screen shows it.
    std::vector<std::pair<const char*, const char*>> unseen = {};
  };
  const std::vector<Step> steps = {
      {"the reference sight", {}, "cmdMarovel"},
      {"other figures everywhere",
       {{"txtTime", "071512"}, {"txtHsDeg", "21"}, {"txtHsMin", "33.7"}, {"txtEqTMin", "12"}},
       "cmdMarovel"},
      {"the longer hT line of table values", {}, "chkMinutes"},
      {"an afternoon sight", {{"txtDecDeg", "18"}, {"txtDecMin", "22.4"}, {"txtLMin", "47.9"}}, "optPM"},
      {"the same sight again", {}, "cmdMarovel"},
      {"a sight low on the horizon", {{"txtHsDeg", "0"}, {"txtHsMin", "00.0"}}, "cmdMarovel"},
      {"no worked sight: the Sun never so high here", {{"txtHsDeg", "80"}}, "cmdMarovel"},
      {"a worked sight after the notice", {{"txtHsDeg", "30"}}, "cmdMarovel"},
      {"two prints before one paint",
       {{"txtTime", "123000"}, {"txtDecMin", "00.0"}},
       "cmdMarovel",
       {{"txtTime", "164409"}, {"txtLDeg", "12"}, {"txtEqTSec", "59"}}},
  };
  if (OnScreen(*form).isNull()) GTEST_SKIP() << "this platform cannot show the whole window at this scale";
  EnterReferenceSight();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (!step.unseen.empty()) {
      QApplication::processEvents();
      for (const auto& [box, text] : step.unseen) Box(box)->setText(QString::fromUtf8(text));
      form->calculate();
    }
    for (const auto& [box, text] : step.entries) Box(box)->setText(QString::fromUtf8(text));
    Click(step.click);
    if (std::string(step.click) == "optPM") Click("cmdMarovel");  // an option does not calculate
    ASSERT_FALSE(Printed().empty());
    QImage shown = OnScreen(*form);
    std::unique_ptr<Form8> fresh = FreshlyWorked();
    QImage first = OnScreen(*fresh);
    ASSERT_EQ(shown.size(), first.size());
    EXPECT_TRUE(shown == first) << "the screen differs from a first drawing of the sight";
  }
}

}  // namespace
