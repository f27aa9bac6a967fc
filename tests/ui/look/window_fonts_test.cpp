// SPDX-License-Identifier: MIT
// Which faces the window and the worked sight are drawn in, on this machine
// and on machines that lack Tahoma or Courier New.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <set>
#include <string>

#include "ui/look/window_fonts.h"

namespace {

FaceInstalled Only(std::set<std::string> faces) {
  return [faces = std::move(faces)](std::string_view face) { return faces.contains(std::string(face)); };
}

struct ChoiceRow {
  const char* name;
  std::set<std::string> installed;
  const char* chosen;  // "" for none: the toolkit's own face stands in
};

TEST(WindowFonts, TheWindowTakesTahomaOrItsNearestStandIn) {
  const ChoiceRow rows[] = {
      {"Tahoma installed", {"Tahoma", "Liberation Sans", "DejaVu Sans"}, "Tahoma"},
      {"no Tahoma", {"Liberation Sans", "DejaVu Sans"}, "Liberation Sans"},
      {"only DejaVu", {"DejaVu Sans", "Liberation Mono"}, "DejaVu Sans"},
      {"no sans serif face", {"Liberation Mono"}, ""},
  };
  for (const ChoiceRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FirstInstalledFace(WindowFaces(), Only(row.installed)), row.chosen);
  }
}

TEST(WindowFonts, TheWorkedSightTakesCourierNewOrAFaceOfItsWidths) {
  const ChoiceRow rows[] = {
      {"Courier New installed", {"Courier New", "Liberation Mono", "DejaVu Sans Mono"}, "Courier New"},
      {"no Courier New", {"Liberation Mono", "DejaVu Sans Mono"}, "Liberation Mono"},
      {"only DejaVu", {"DejaVu Sans Mono", "Liberation Sans"}, "DejaVu Sans Mono"},
      {"no fixed-pitch face", {"Tahoma"}, ""},
  };
  for (const ChoiceRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FirstInstalledFace(SurfaceFaces("Courier New"), Only(row.installed)), row.chosen);
  }
  EXPECT_EQ(SurfaceFaces("Liberation Mono"), (std::vector<std::string>{"Liberation Mono", "DejaVu Sans Mono"}));
}

// The set-up installs Wine's Tahoma and Liberation Mono; these are the faces
// the program really draws in here.
TEST(WindowFonts, OnThisMachineTheWindowIsInTahoma) {
  QFontInfo face(WindowFont());
  EXPECT_EQ(face.family().toStdString(), "Tahoma");
  EXPECT_DOUBLE_EQ(WindowFont().pointSizeF(), 8.25);
  EXPECT_FALSE(face.bold());
  EXPECT_FALSE(face.italic());
}

TEST(WindowFonts, OnThisMachineTheWorkedSightIsInAFaceWithCourierNewsWidths) {
  QFont font = SurfaceFont("Courier New");
  QFontInfo face(font);
  std::string family = face.family().toStdString();
  EXPECT_TRUE(family == "Courier New" || family == "Liberation Mono") << family;
  EXPECT_TRUE(face.fixedPitch());
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
  // Every character of the worked sight takes one column.
  QFontMetrics metrics(font);
  int column = metrics.horizontalAdvance(QLatin1Char('0'));
  for (QChar c : QStringLiteral("W.-=>:'°() ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) {
    EXPECT_EQ(metrics.horizontalAdvance(c), column) << QString(c).toStdString();
  }
}

}  // namespace
