// SPDX-License-Identifier: MIT
// --check: a student's form read from a file or standard input and checked
// against the sight of the options.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "tests/cli/cli_run.h"

namespace {

// Declination 5° 02.7' S, latitude 40° N, hs 20° 00.0', a morning sight.
const std::vector<std::string> kSight = {"--gmt", "12:30:00", "--dec", "5 02.7 S", "--lat", "40 00.0 N",
                                         "--hs",  "20 00.0",  "--eqt", "5 0 ahead", "--morning"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The worked form of the sight, and of the same sight with the names of the
// declination and the latitude confused: p = 90° - d for 90° + d.
std::string WorkedForm() { return RunCliWith(kSight).out; }
std::string PdNameForm() {
  std::vector<std::string> north = kSight;
  north[3] = "5 02.7 N";
  return RunCliWith(north).out;
}

TEST(CheckOption, ACorrectFormIsOkLineByLine) {
  CliRun run = RunCliWith(With(kSight, {"--check", "-"}), WorkedForm());
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 12u) << run.out;
  EXPECT_EQ(lines[0], "Ho: ok");
  EXPECT_EQ(lines[11], "Longitude: ok");
  EXPECT_EQ(run.err, "");
}

TEST(CheckOption, APdNameSlipIsNamedWithItsRule) {
  CliRun run = RunCliWith(With(kSight, {"--check", "-"}), PdNameForm());
  EXPECT_EQ(run.status, 1) << run.err;
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 14u) << run.out;
  EXPECT_EQ(lines[1], "Latitude: ok");
  EXPECT_EQ(lines[2], "Polar distance: differs: yours 84°57.3' -> 10.00169 worked 95°02.7' -> 10.00169");
  EXPECT_EQ(lines[12], "first wrong line: Polar distance");
  EXPECT_EQ(lines[13],
            "slip: pd-name: Polar distance: the declination (S) and the latitude (N) have contrary names, so p = "
            "90° + d = 95°02.7', not 84°57.3'.");
}

TEST(CheckOption, JsonGivesTheSameAsFields) {
  CliRun run = RunCliWith(With(kSight, {"--check", "-", "--output", "json"}), PdNameForm());
  EXPECT_EQ(run.status, 1);
  nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["ok"], false);
  EXPECT_EQ(j["first_wrong"], "Polar distance");
  ASSERT_EQ(j["slips"].size(), 1u);
  EXPECT_EQ(j["slips"][0]["code"], "pd-name");
  EXPECT_EQ(j["lines"][2]["key"], "polar_distance");
  EXPECT_EQ(j["lines"][2]["verdict"], "differs");
  EXPECT_EQ(j["lines"][2]["worked"], "95°02.7' -> 10.00169");
  EXPECT_EQ(j["lines"][0]["verdict"], "ok");
}

TEST(CheckOption, ALineNoSlipGivesGetsTheAdvice) {
  CliRun run = RunCliWith(With(kSight, {"--check", "-"}), "Remainder = 57 25.3 -> 9.93565\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "Remainder: differs: yours 57 25.3 -> 9.93565 worked 57°25.3' -> 9.92565\n"
            "first wrong line: Remainder\n"
            "no slip: this line does not follow from the one above: check the arithmetic or the table\n");
}

TEST(CheckOption, AFormFromAFile) {
  std::string path = testing::TempDir() + "check_option_form.txt";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::string form = "Longitude = 066°58.5'W\nnot on the form 12\n";
  std::fwrite(form.data(), 1, form.size(), f);
  std::fclose(f);
  CliRun run = RunCliWith(With(kSight, {"--check", path}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Longitude: ok\n");
  EXPECT_NE(run.err.find("line 2: not a line of the worked form"), std::string::npos) << run.err;
  std::remove(path.c_str());
}

struct UsageCase {
  const char* name;
  std::vector<std::string> more;
  const char* form;
  const char* error;  // part of standard error
};

const UsageCase kUsage[] = {
    {"no_line_recognised", {"--check", "-"}, "30 12\n", "standard input: no line of the worked form was recognised"},
    {"not_a_figure", {"--check", "-"}, "Ho = 20 12.0\nHalf sum = about 77 37\n", "standard input: line 2: Half sum"},
    {"no_such_file", {"--check", "/nonexistent/form.txt"}, "", "/nonexistent/form.txt: "},
    {"with_csv", {"--check", "-", "--csv", "-"}, "", "give --check or --csv, not both"},
    {"csv_output", {"--check", "-", "--output", "csv"}, "", "--check writes worked or json output, not csv"},
    {"no_file_name", {"--check="}, "", "--check needs a file name"},
};

class CheckOptionUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(CheckOptionUsage, IsAUsageErrorThatSaysWhy) {
  CliRun run = RunCliWith(With(kSight, GetParam().more), GetParam().form);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Forms, CheckOptionUsage, testing::ValuesIn(kUsage),
                         [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// A form's text echoed in a refusal is quoted as every echo is: control
// bytes written out, and cut at 40 characters, never inside one.
struct HostileFormCase {
  const char* name;
  std::string form;
  std::string says;  // standard error, after "timesight-cli: standard input: "
};

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

const HostileFormCase kHostileForms[] = {
    {"an_escape_in_a_figure", "Ho = 20 12.0\nHalf sum = about\x1B[2J 77 37\n",
     "line 2: Half sum \"about\\x1B[2J 77 37\" is not a figure"},
    {"a_terminal_title_and_a_bell", "Remainder = 57\x1B]0;owned\x07 25.3 -> 9.93565\n",
     "line 1: \"0;owned\\x07 25.3 -> 9.93565\" is not a figure of the line before it"},
    {"a_long_run_of_two_byte_characters", "Half sum = a" + Repeated("\u00B0", 50) + " 77 37\n",
     "line 1: Half sum \"a" + Repeated("\u00B0", 39) + "...\" is not a figure"},
};

class HostileForm : public testing::TestWithParam<HostileFormCase> {};

TEST_P(HostileForm, IsEchoedSafely) {
  CliRun run = RunCliWith(With(kSight, {"--check", "-"}), GetParam().form);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "timesight-cli: standard input: " + GetParam().says + "\n");
  for (char c : run.err.substr(0, run.err.size() - 1)) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Forms, HostileForm, testing::ValuesIn(kHostileForms),
                         [](const testing::TestParamInfo<HostileFormCase>& info) { return std::string(info.param.name); });

TEST(CheckOption, ASightThatCannotBeWorkedHasNothingToCheckAgainst) {
  std::vector<std::string> above = kSight;
  above[7] = "80 00.0";  // higher than the Sun reaches here
  CliRun run = RunCliWith(With(above, {"--check", "-"}), WorkedForm());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("no worked sight to check against"), std::string::npos) << run.err;
}

}  // namespace
