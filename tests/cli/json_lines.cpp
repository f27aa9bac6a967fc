// SPDX-License-Identifier: MIT
#include "tests/cli/json_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "tests/cli/cli_run.h"

std::vector<nlohmann::ordered_json> JsonLines(const std::string& text) {
  std::vector<nlohmann::ordered_json> values;
  for (const std::string& line : Lines(text)) {
    values.push_back(nlohmann::ordered_json::parse(line, nullptr, /*allow_exceptions=*/false));
    EXPECT_FALSE(values.back().is_discarded()) << "not a JSON line: " << line;
  }
  return values;
}

void ExpectResultObject(const nlohmann::ordered_json& result) {
  static constexpr std::array<std::string_view, 9> kKeys = {"row", "dec",      "eqt", "apparent_time", "lmt",
                                                            "lon_time", "lon", "fault", "lines"};
  ASSERT_TRUE(result.is_object()) << result;
  std::vector<std::string> keys;
  for (const auto& item : result.items()) keys.push_back(item.key());
  ASSERT_EQ(keys, std::vector<std::string>(kKeys.begin(), kKeys.end())) << result;
  EXPECT_TRUE(result["row"].is_number_integer()) << result;
  for (std::string_view key : std::array<std::string_view, 7>{"dec", "eqt", "apparent_time", "lmt", "lon_time", "lon",
                                                              "fault"}) {
    const auto& value = result[std::string(key)];
    EXPECT_TRUE(value.is_string() || value.is_null()) << key << " in " << result;
    EXPECT_FALSE(value.is_string() && value.get<std::string>().empty()) << key << " is empty, not null, in " << result;
  }
  const auto& lines = result["lines"];
  ASSERT_TRUE(lines.is_array()) << result;
  for (const auto& line : lines) EXPECT_TRUE(line.is_string()) << result;
  EXPECT_EQ(lines.size(), result["fault"].is_null() ? 13u : 0u) << result;
}
