// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "tests/monkey/window_monkey.h"

namespace {

constexpr int kEvents = 5000;

// Thousands of random presses, pastes, drops and clicks on the real window, from
// fixed seeds. A failure is reduced to a short sequence, printed as the body
// of a regression test.
class WindowMonkeyTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(WindowMonkeyTest, RandomUseKeepsEveryFieldRule) {
  const auto events = MonkeyEvents(GetParam(), kEvents);
  std::string why;
  MonkeySeen seen;
  int failed = PlayMonkey(events, why, &seen);
  RecordProperty("red", seen.red);
  RecordProperty("held", seen.held);
  RecordProperty("minutes_shut", seen.minutes_shut);
  RecordProperty("worked", seen.worked);
  RecordProperty("help_open", seen.help_open);
  RecordProperty("lookalikes", seen.lookalikes);
  RecordProperty("held_drops", seen.held_drops);
  if (failed < 0) {
    // The run must have met what the checks are about, or it proves little.
    EXPECT_EQ(seen.events, kEvents);
    EXPECT_GT(seen.red, 50);
    EXPECT_GT(seen.held, 50);
    EXPECT_GT(seen.minutes_shut, 0);
    EXPECT_GT(seen.worked, 5);
    EXPECT_GT(seen.lookalikes, 50);
    EXPECT_GT(seen.held_drops, 5);
    return;
  }
  std::string reproduction;
  for (const MonkeyEvent& e : ReduceFailure(events)) reproduction += "  " + Describe(e) + "\n";
  ADD_FAILURE() << "after event " << failed << ": " << why << "\nreduced:\n" << reproduction;
}

INSTANTIATE_TEST_SUITE_P(Seeds, WindowMonkeyTest, testing::Values(1u, 2u, 3u, 4u),
                         [](const testing::TestParamInfo<std::uint64_t>& info) {
                           return "Seed" + std::to_string(info.param);
                         });

}  // namespace
