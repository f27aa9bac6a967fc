// SPDX-License-Identifier: MIT
#include "tests/cli/json_lines.h"

#include <gtest/gtest.h>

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
  static constexpr std::string_view kFields[] = {"dec",     "eqt",         "apparent_time", "lmt",  "lon_time",
                                                 "lon",     "azimuth",     "lon_per_lat",   "warning", "fault"};
  static constexpr std::string_view kExtraFields[] = {"civil_date", "gmt_used", "ho", "correction", "lon_minus_logged"};
  ASSERT_TRUE(result.is_object()) << result;
  std::vector<std::string> keys, expected = {"row"};
  for (const auto& item : result.items()) keys.push_back(item.key());
  expected.insert(expected.end(), std::begin(kFields), std::end(kFields));
  for (std::string_view extra : kExtraFields) {
    if (result.contains(extra)) expected.emplace_back(extra);
  }
  expected.emplace_back("lines");
  ASSERT_EQ(keys, expected) << result;
  EXPECT_TRUE(result["row"].is_number_integer()) << result;
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
    const auto& value = result[keys[i]];
    EXPECT_TRUE(value.is_string() || value.is_null()) << keys[i] << " in " << result;
    EXPECT_FALSE(value.is_string() && value.get<std::string>().empty()) << keys[i] << " is empty, not null, in "
                                                                          << result;
  }
  const auto& lines = result["lines"];
  ASSERT_TRUE(lines.is_array()) << result;
  for (const auto& line : lines) EXPECT_TRUE(line.is_string()) << result;
  EXPECT_EQ(lines.size(), result["fault"].is_null() ? 13u : 0u) << result;
}
