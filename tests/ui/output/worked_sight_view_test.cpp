// SPDX-License-Identifier: MIT
// The worked sight is drawn in its character columns: every character inside
// its own cell, and nothing in the cells a tab or a space left blank, at the
// screen's scale, whatever it is (CTest runs these at 1 and at 2).

#include <QImage>
#include <QPixmap>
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
      QRect cell = View()->CellRect(k, c);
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

TEST_F(WorkedSightViewTest, ColumnsLieUnderOneAnother) {
  EnterReferenceSight();
  Click("cmdMarovel");
  for (int c : {0, 10, 40, 70}) {
    SCOPED_TRACE(c);
    QRect top = View()->CellRect(0, c);
    QRect bottom = View()->CellRect(12, c);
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

  Form8 fresh(&feedback);
  fresh.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
  for (const char* box : {"txtTime", "txtDecDeg", "txtDecMin", "txtLDeg", "txtLMin", "txtHsDeg", "txtHsMin",
                          "txtEqTMin", "txtEqTSec"}) {
    fresh.ControlAs<QLineEdit>(box)->setText(Box(box)->text());
  }
  fresh.ControlAs<QAbstractButton>("optPM")->setChecked(true);
  fresh.ControlAs<QAbstractButton>("chkMinutes")->setChecked(true);  // calculates
  ASSERT_EQ(fresh.Surface().Lines(), Printed());
  QImage whole = fresh.findChild<WorkedSightView*>(QStringLiteral("outputArea"))->grab().toImage();
  EXPECT_TRUE(changed == whole) << "the redrawn cells differ from a whole drawing";
}

}  // namespace
