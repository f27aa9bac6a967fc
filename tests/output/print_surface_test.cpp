// SPDX-License-Identifier: MIT
#include "output/print_surface.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(PrintSurfaceTest, TabFromEmptyLineFillsWithSpaces) {
  PrintSurface s;
  s.PrintStatement({TabItem{32}, TextItem{"Table Value"}}, EndLine);
  EXPECT_EQ(s.Lines(), Lines{std::string(31, ' ') + "Table Value"});
  EXPECT_EQ(s.CurrentColumn(), 1);
}

TEST(PrintSurfaceTest, TabToCurrentColumnPrintsInPlace) {
  PrintSurface s;
  s.PrintStatement({TextItem{"hT (sum of logs/2; drop tens) = "}}, StayOnLine);
  ASSERT_EQ(s.CurrentColumn(), 33);
  s.PrintStatement({TabItem{33}, TextItem{"x"}}, EndLine);
  EXPECT_EQ(s.Lines(), Lines{"hT (sum of logs/2; drop tens) = x"});
}

TEST(PrintSurfaceTest, TabLeftOfPositionContinuesOnNewLine) {
  PrintSurface s;
  s.PrintStatement({TextItem{std::string(66, 'a')}}, StayOnLine);
  s.PrintStatement({TabItem{48}, TextItem{"EqT = "}}, EndLine);
  EXPECT_EQ(s.Lines(), (Lines{std::string(66, 'a'), std::string(47, ' ') + "EqT = "}));
}

TEST(PrintSurfaceTest, StayOnLineJoinsStatementsWithoutSpace) {
  PrintSurface s;
  s.PrintStatement({TabItem{56}}, StayOnLine);
  EXPECT_EQ(s.CurrentColumn(), 56);
  s.PrintStatement({TextItem{"+"}}, StayOnLine);
  s.PrintStatement({TextItem{"05"}}, EndLine);
  EXPECT_EQ(s.Lines(), Lines{std::string(55, ' ') + "+05"});
}

TEST(PrintSurfaceTest, NumbersTakeSignCellAndTrailingSpace) {
  PrintSurface s;
  s.PrintStatement({TextItem{"["}, NumberItem{4.5}, TextItem{"|"}, NumberItem{-4.5}, TextItem{"]"}}, EndLine);
  EXPECT_EQ(s.Lines(), Lines{"[ 4.5 |-4.5 ]"});
}

TEST(PrintSurfaceTest, DegreeSignTakesOneColumn) {
  PrintSurface s;
  s.PrintStatement({TextItem{"30°"}}, StayOnLine);
  EXPECT_EQ(s.CurrentColumn(), 4);
  s.PrintStatement({TabItem{6}, TextItem{"x"}}, EndLine);
  EXPECT_EQ(s.Lines(), Lines{"30°  x"});
  EXPECT_EQ(ColumnCount("30°  x"), 6);
}

TEST(PrintSurfaceTest, ClearLeavesNothingAndResetsPosition) {
  PrintSurface s;
  s.SetTop(2260);
  s.PrintStatement({TextItem{"abc"}}, StayOnLine);
  s.Clear();
  EXPECT_TRUE(s.Lines().empty());
  EXPECT_EQ(s.CurrentColumn(), 1);
  EXPECT_EQ(s.Top(), 0);
  s.SetFontName("Courier New");
  EXPECT_EQ(s.FontName(), "Courier New");
}

TEST(PrintSurfaceTest, LinesNeverBreakAtAnyWidth) {
  PrintSurface s;
  s.PrintStatement({TextItem{std::string(500, 'x')}}, StayOnLine);
  EXPECT_EQ(s.Lines(), Lines{std::string(500, 'x')});
}

}  // namespace
