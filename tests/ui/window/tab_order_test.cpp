// SPDX-License-Identifier: MIT
#include "tests/ui/form8_fixture.h"

namespace {

using TabOrderTest = Form8Fixture;

const std::vector<std::string> kDmMOrder = {
    "txtTime",  "txtDecDeg", "txtDecMin", "cboDec",   "txtLDeg", "txtLMin",    "cboL",
    "optEqTminus", "txtEqTMin", "txtEqTSec", "optHsDMm", "txtHsDeg", "txtHsMin", "txtIEdeg",
    "txtIEmin", "cboIE",     "optAM",     "cmdMarovel", "cmdHelp", "chkMinutes", "txtTime"};

std::vector<std::string> Visits(Form8Fixture& f, std::size_t count, bool forward) {
  std::vector<std::string> seen{f.Focused()};
  for (std::size_t i = 1; i < count; ++i) {
    forward ? f.Tab() : f.BackTab();
    seen.push_back(f.Focused());
  }
  return seen;
}

TEST_F(TabOrderTest, TabVisitsTheControlsInOrderAndSkipsTheHiddenSeconds) {
  EXPECT_EQ(Visits(*this, kDmMOrder.size(), true), kDmMOrder);
}

TEST_F(TabOrderTest, ShiftTabVisitsThemBackwards) {
  std::vector<std::string> backwards(kDmMOrder.rbegin(), kDmMOrder.rend());
  EXPECT_EQ(Visits(*this, backwards.size(), false), backwards);
}

TEST_F(TabOrderTest, WithDmsTheSecondsBoxesAreVisitedAndAnOptionPairStopsAtItsSelectedButton) {
  Click("optHsDMS");
  Click("optEqTplus");
  Click("optPM");
  Box("txtLMin")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Visits(*this, 15, true),
            (std::vector<std::string>{"txtLMin", "cboL", "optEqTplus", "txtEqTMin", "txtEqTSec", "optHsDMS", "txtHsDeg",
                                      "txtHsMin", "txtHsSec", "txtIEdeg", "txtIEmin", "txtIESec", "cboIE", "optPM",
                                      "cmdMarovel"}));
}

}  // namespace
