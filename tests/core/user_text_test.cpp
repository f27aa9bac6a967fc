// SPDX-License-Identifier: MIT
#include "core/user_text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

namespace {

struct FillCase {
  const char* name;
  const char* pattern;
  std::initializer_list<std::string_view> figures;
  const char* filled;
};

const FillCase kFillCases[] = {
    {"figures in order", "Longitude %1 degrees %2 minutes", {"67", "29.7"}, "Longitude 67 degrees 29.7 minutes"},
    {"a translation moves them", "%2' of %1\u00b0", {"67", "29.7"}, "29.7' of 67\u00b0"},
    {"a figure used twice", "%1 and %1", {"5"}, "5 and 5"},
    {"a place with no figure stays", "%1 %3", {"x", "y"}, "x %3"},
    {"%0 is no place", "%0%", {"x"}, "%0%"},
    {"a percent before a letter stays", "100% sure, %a", {"x"}, "100% sure, %a"},
    {"a figure is not read again", "%1 %2", {"%2", "b"}, "%2 b"},
    {"a place beyond nine reads as %1 then 0", "%10", {"x"}, "x0"},
    {"places side by side, a percent before one", "%%1%2%", {"a", "b"}, "%ab%"},
};

TEST(Filled, PutsEachFigureInItsPlace) {
  for (const FillCase& c : kFillCases) {
    EXPECT_EQ(Filled(c.pattern, c.figures), c.filled) << c.name;
  }
}

}  // namespace
