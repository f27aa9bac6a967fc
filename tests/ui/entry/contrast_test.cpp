// SPDX-License-Identifier: MIT
// Text in an entry box reads on each of its back colours, measured on the
// box as drawn: normal, red for a value out of range, and the grey of the
// shut latitude minutes; in a light and a dark palette.

#include <QImage>
#include <QPalette>
#include <QStyle>
#include <map>

#include "tests/ui/form8_fixture.h"
#include "ui/entry/contrast.h"

namespace {

TEST(ContrastRatio, FollowsTheGuidelinesFormula) {
  QColor black(0, 0, 0), white(255, 255, 255), red(255, 0, 0);
  EXPECT_DOUBLE_EQ(ContrastRatio(black, white), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(white, black), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(red, red), 1.0);
  EXPECT_NEAR(ContrastRatio(black, red), 5.25, 0.01);
  EXPECT_NEAR(ContrastRatio(white, red), 4.0, 0.01);
  EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), white), 4.54, 0.01);
}

TEST(ReadableTextOn, KeepsAReadableColourAndElseTakesBlackOrWhite) {
  QColor black(0, 0, 0), white(255, 255, 255), red(255, 0, 0), dark_grey(64, 64, 64);
  EXPECT_EQ(ReadableTextOn(red, white), black) << "white on red is 4:1";
  EXPECT_EQ(ReadableTextOn(red, black), black);
  EXPECT_EQ(ReadableTextOn(white, QColor(0, 0, 128)), QColor(0, 0, 128));
  EXPECT_EQ(ReadableTextOn(dark_grey, QColor(80, 80, 80)), white);
}

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
  dark.setColor(QPalette::Text, QColor(240, 240, 240));
  dark.setColor(QPalette::Button, QColor(53, 53, 53));
  dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
  dark.setColor(QPalette::Light, QColor(90, 90, 90));
  dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
  dark.setColor(QPalette::Mid, QColor(45, 45, 45));
  dark.setColor(QPalette::Dark, QColor(25, 25, 25));
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 110, 110));
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 110, 110));
  return dark;
}

// The back colour is the colour most of the box's inside shows; the text
// colour, the pixel that stands out from it most (the core of a stem).
double DrawnContrast(QWidget* box) {
  QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int margin = 3 * static_cast<int>(image.devicePixelRatio());
  std::map<QRgb, int> counts;
  for (int y = margin; y < image.height() - margin; ++y) {
    for (int x = margin; x < image.width() - margin; ++x) ++counts[image.pixel(x, y)];
  }
  QRgb back = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  double best = 1.0;
  for (const auto& [pixel, count] : counts) best = std::max(best, ContrastRatio(QColor(pixel), QColor(back)));
  return best;
}

struct PaletteRow {
  const char* name;
  QPalette palette;
};

class ContrastTest : public Form8Fixture {
 public:
  void TearDown() override {
    Form8Fixture::TearDown();
    QApplication::setPalette(QApplication::style()->standardPalette());
  }
  void OpenIn(const QPalette& palette) {
    form.reset();
    QApplication::setPalette(palette);
    form = std::make_unique<Form8>(&feedback);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
};

TEST_F(ContrastTest, TextReadsOnEveryMarkOfABoxInALightAndADarkPalette) {
  const PaletteRow palettes[] = {{"light", QApplication::style()->standardPalette()}, {"dark", DarkPalette()}};
  for (const PaletteRow& palette : palettes) {
    SCOPED_TRACE(palette.name);
    OpenIn(palette.palette);
    // Normal: minutes typed in range. Red: the degrees of a latitude of 90
    // with minutes. Grey and shut: those minutes.
    Enter("txtLMin", "14");
    double normal = DrawnContrast(Box("txtLMin"));
    Enter("txtLDeg", "90");
    ASSERT_FALSE(Box("txtLMin")->isEnabled());
    double red = DrawnContrast(Box("txtLDeg"));
    double grey = DrawnContrast(Box("txtLMin"));
    EXPECT_GE(normal, kReadableContrast) << "normal";
    EXPECT_GE(red, kReadableContrast) << "red";
    EXPECT_GE(grey, kReadableContrast) << "grey, shut";
    EXPECT_EQ(Box("txtLDeg")->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 0)) << "black on red";
  }
}

}  // namespace
