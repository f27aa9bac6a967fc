// SPDX-License-Identifier: MIT
// The window and the command line work the same sight to the same thirteen
// lines, character for character. Each case is written twice, as the
// navigator gives it to each: options for the command line, and keys typed,
// lists picked and buttons clicked in the real window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <string>
#include <utility>
#include <vector>

#include "cli/entries/command_line.h"
#include "cli/entries/sight_builder.h"
#include "cli/sight/sight_result.h"
#include "core/field_rule.h"
#include "core/reduction_fault.h"
#include "tests/cli/cli_run.h"
#include "tests/ui/form8_fixture.h"

namespace {

struct Pick {
  const char* list;
  int downs;  // presses of the down arrow from the list's first item
};

struct AgreementCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<const char*> clicks;                        // options and the check box, first
  std::vector<std::pair<const char*, const char*>> keys;  // box, keys typed, in this order
  std::vector<Pick> picks;
};

// clang-format off
const AgreementCase kCases[] = {
  {"reference_morning",
   {"--gmt", "12:30:00", "--dec", "10 00.0 N", "--lat", "40 00.0 N", "--hs", "30 00.0", "--ie", "0 0.0 on", "--eqt", "5 0 ahead", "--morning"},
   {}, {{"txtTime", "123000"}, {"txtDecDeg", "10"}, {"txtDecMin", "00.0"}, {"txtLDeg", "40"}, {"txtLMin", "00.0"},
        {"txtHsDeg", "30"}, {"txtHsMin", "00.0"}, {"txtIEdeg", "0"}, {"txtIEmin", "0.0"}, {"txtEqTMin", "5"}, {"txtEqTSec", "0"}}, {}},
  {"afternoon_behind_table_off_val",
   {"--gmt", "193000", "--dec", "10 00.0 N", "--lat", "40 00.0 N", "--hs", "30 00.0", "--ie", "0 2.0 off-val", "--eqt", "5 0 behind", "--afternoon", "--table"},
   {"optPM", "optEqTplus", "chkMinutes"},
   {{"txtTime", "193000"}, {"txtDecDeg", "10"}, {"txtDecMin", "00.0"}, {"txtLDeg", "40"}, {"txtLMin", "00.0"},
    {"txtHsDeg", "30"}, {"txtHsMin", "00.0"}, {"txtIEdeg", "0"}, {"txtIEmin", "2.0"}, {"txtEqTMin", "5"}, {"txtEqTSec", "0"}},
   {{"cboIE", 1}}},
  {"dms_reading_morning_table",
   {"--gmt", "09:42:10", "--dec", "15 12.3 N", "--lat", "35 20.5 N", "--hs", "35 47 58", "--ie", "1 58 30 off-rdg", "--eqt", "3 12 ahead", "--morning", "--dms", "--table"},
   {"optHsDMS", "chkMinutes"},
   {{"txtTime", "094210"}, {"txtDecDeg", "15"}, {"txtDecMin", "12.3"}, {"txtLDeg", "35"}, {"txtLMin", "20.5"},
    {"txtHsDeg", "35"}, {"txtHsMin", "47"}, {"txtHsSec", "58"}, {"txtIEdeg", "1"}, {"txtIEmin", "58"}, {"txtIESec", "30"},
    {"txtEqTMin", "3"}, {"txtEqTSec", "12"}},
   {{"cboIE", 2}}},
  {"dms_on_the_arc_afternoon_south",
   {"--gmt", "15:10:00", "--dec", "23 26.4 S", "--lat", "30 00.0 S", "--hs", "40 0 0", "--ie", "0 1 30 on", "--eqt", "14 30 behind", "--afternoon", "--dms"},
   {"optHsDMS", "optPM", "optEqTplus"},
   {{"txtTime", "151000"}, {"txtDecDeg", "23"}, {"txtDecMin", "26.4"}, {"txtLDeg", "30"}, {"txtLMin", "00.0"},
    {"txtHsDeg", "40"}, {"txtHsMin", "0"}, {"txtHsSec", "0"}, {"txtIEdeg", "0"}, {"txtIEmin", "1"}, {"txtIESec", "30"},
    {"txtEqTMin", "14"}, {"txtEqTSec", "30"}},
   {{"cboDec", 1}, {"cboL", 1}}},
  {"reading_empty_afternoon",
   {"--gmt", "16:05:30", "--dec", "5 30 S", "--lat", "12 20 N", "--hs", "25 13.7", "--ie", "1 0 off-rdg", "--eqt", "16 0 ahead", "--afternoon"},
   {"optPM"},
   {{"txtTime", "160530"}, {"txtDecDeg", "5"}, {"txtDecMin", "30"}, {"txtLDeg", "12"}, {"txtLMin", "20"},
    {"txtHsDeg", "25"}, {"txtHsMin", "13.7"}, {"txtIEdeg", "1"}, {"txtIEmin", "0"}, {"txtEqTMin", "16"}, {"txtEqTSec", "0"}},
   {{"cboDec", 1}, {"cboIE", 2}}},
  {"dms_value_morning_east",
   {"--gmt", "07:30:01", "--dec", "10 00.0 N", "--lat", "40 00.0 N", "--hs", "30 00 00", "--ie", "0 0 0 off-val", "--eqt", "5 0 ahead", "--morning", "--dms"},
   {"optHsDMS"},
   {{"txtTime", "073001"}, {"txtDecDeg", "10"}, {"txtDecMin", "00.0"}, {"txtLDeg", "40"}, {"txtLMin", "00.0"},
    {"txtHsDeg", "30"}, {"txtHsMin", "00"}, {"txtHsSec", "00"}, {"txtIEdeg", "0"}, {"txtIEmin", "0"}, {"txtIESec", "0"},
    {"txtEqTMin", "5"}, {"txtEqTSec", "0"}},
   {{"cboIE", 1}}},
  {"table_far_east_latitude_carry",
   {"--gmt", "21:00:01", "--dec", "10 00.3 N", "--lat", "40 59.6 N", "--hs", "30 00.0", "--eqt", "5 0 ahead", "--morning", "--table"},
   {"chkMinutes"},
   {{"txtTime", "210001"}, {"txtDecDeg", "10"}, {"txtDecMin", "00.3"}, {"txtLDeg", "40"}, {"txtLMin", "59.6"},
    {"txtHsDeg", "30"}, {"txtHsMin", "00.0"}, {"txtEqTMin", "5"}, {"txtEqTSec", "0"}}, {}},
  {"pole",
   {"--gmt", "10:00:00", "--dec", "20 00.0 N", "--lat", "90 0 N", "--hs", "20 00.0", "--eqt", "0 0 ahead", "--morning"},
   {}, {{"txtTime", "100000"}, {"txtDecDeg", "20"}, {"txtDecMin", "00.0"}, {"txtLMin", "0"}, {"txtLDeg", "90"},
        {"txtHsDeg", "20"}, {"txtHsMin", "00.0"}, {"txtEqTMin", "0"}, {"txtEqTSec", "0"}}, {}},
  {"above_the_suns_reach",
   {"--gmt", "12:30:00", "--dec", "10 00.0 N", "--lat", "40 00.0 N", "--hs", "61 00.0", "--eqt", "5 0 ahead", "--morning"},
   {}, {{"txtTime", "123000"}, {"txtDecDeg", "10"}, {"txtDecMin", "00.0"}, {"txtLDeg", "40"}, {"txtLMin", "00.0"},
        {"txtHsDeg", "61"}, {"txtHsMin", "00.0"}, {"txtEqTMin", "5"}, {"txtEqTSec", "0"}}, {}},
};
// clang-format on

class WindowAgreement : public Form8Fixture, public testing::WithParamInterface<AgreementCase> {};

TEST_P(WindowAgreement, TheWindowAndTheCommandLinePrintTheSameLines) {
  const AgreementCase& c = GetParam();
  for (const char* name : c.clicks) Click(name);
  for (const auto& [box, keys] : c.keys) Enter(box, keys);
  for (const Pick& pick : c.picks) {
    form->control(pick.list)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < pick.downs; ++i) Key(Qt::Key_Down);
  }
  Click("cmdMarovel");
  EXPECT_EQ(feedback.beeps, 0);
  EXPECT_EQ(feedback.messages, 0);

  std::vector<std::string_view> views(c.args.begin(), c.args.end());
  CommandLine cl = ParseCommandLine(views);
  ASSERT_EQ(cl.error, "");
  BuiltSight sight = BuildSight(cl.entries, BuiltInAlmanac());
  ASSERT_EQ(sight.refusal, "");
  SightWorker worker;
  SightResult result;
  worker.Work(sight, true, result);

  // The boxes hold what the command line made of the options.
  EXPECT_EQ(InputFields(form->snapshot()), InputFields(sight.inputs));

  std::vector<std::string> window = Printed();
  if (result.fault.empty()) {
    ASSERT_EQ(window.size(), 13u);
    EXPECT_EQ(result.lines, window);
    // And the program itself, through its standard output.
    CliRun run = RunCliWith(c.args);
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> printed = Lines(run.out);
    ASSERT_EQ(printed.size(), 14u);
    printed.pop_back();
    EXPECT_EQ(printed, window);
  } else {
    // The window prints its notice with the same reason.
    ASSERT_GE(window.size(), 2u);
    EXPECT_EQ(window[0], "No worked sight can be made from these entries.");
    std::string notice;
    for (std::size_t i = 1; i < window.size(); ++i) notice += (i > 1 ? " " : "") + window[i];
    EXPECT_EQ(notice, result.fault);
  }
}

std::string CaseName(const testing::TestParamInfo<AgreementCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Sights, WindowAgreement, testing::ValuesIn(kCases), CaseName);

// The command line refuses what the boxes cannot hold because each box holds
// as many characters as its rule says.
class BoxLengths : public Form8Fixture {};

TEST_F(BoxLengths, EveryBoxHoldsWhatItsRuleSays) {
  for (const FieldRule& rule : FieldRules()) {
    int expected = rule.max_length == 0 ? QLineEdit().maxLength() : rule.max_length;
    EXPECT_EQ(Box(rule.field)->maxLength(), expected) << rule.field;
  }
}

}  // namespace
