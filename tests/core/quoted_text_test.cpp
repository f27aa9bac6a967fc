// SPDX-License-Identifier: MIT
#include "core/quoted_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/utf8.h"

namespace {

struct QuotedCase {
  const char* name;
  std::string text;
  std::string quoted;
};

void PrintTo(const QuotedCase& c, std::ostream* os) { *os << c.name; }

class QuotedTest : public testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedTest, ShowsTheTextSafeForATerminal) {
  const std::string quoted = Quoted(GetParam().text);
  EXPECT_EQ(quoted, GetParam().quoted);
  // Whatever came in, what goes out is printable UTF-8.
  for (std::size_t i = 0; i < quoted.size();) {
    std::size_t length = SequenceLength(std::string_view(quoted).substr(i));
    ASSERT_NE(length, 0u) << "a broken sequence at byte " << i;
    unsigned char byte = static_cast<unsigned char>(quoted[i]);
    EXPECT_FALSE(byte < 0x20 || byte == 0x7F) << "a control byte at " << i;
    i += length;
  }
}

const std::string k40Degrees = [] {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "\u00B0";
  return text;
}();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, QuotedTest, testing::Values(
  QuotedCase{"Plain", "40 00.0 N", "\"40 00.0 N\""},
  QuotedCase{"Empty", "", "\"\""},
  QuotedCase{"EscapeSequence", "a\x1B[2Jb", "\"a\\x1B[2Jb\""},
  QuotedCase{"TabAndLineEnds", "a\tb\r\n", "\"a\\x09b\\x0D\\x0A\""},
  QuotedCase{"Delete", "a\x7F", "\"a\\x7F\""},
  QuotedCase{"QuoteAndBackslash", "say \"hi\\\"", "\"say \\\"hi\\\\\\\"\""},
  QuotedCase{"DegreeSign", "10\u00B005.2'N", "\"10\u00B005.2'N\""},
  QuotedCase{"NotUtf8", "a\xFF\xC2", "\"a\\xFF\\xC2\""},
  QuotedCase{"ForbiddenSurrogate", "\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},
  // The cut counts characters, so that it never splits one.
  QuotedCase{"FortyCharacters", std::string(40, '7'), "\"" + std::string(40, '7') + "\""},
  QuotedCase{"FortyOneCharacters", std::string(41, '7'), "\"" + std::string(40, '7') + "...\""},
  QuotedCase{"LongUtf8AfterOneByte", "x" + k40Degrees, "\"x" + k40Degrees.substr(0, 78) + "...\""},
  QuotedCase{"FortyTwoByteCharacters", k40Degrees, "\"" + k40Degrees + "\""}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ShownName, IsAPlainNameAsItIsAndAnyOtherQuoted) {
  EXPECT_EQ(ShownName("days_work.csv"), "days_work.csv");
  EXPECT_EQ(ShownName("log\x1B[2J.csv"), "\"log\\x1B[2J.csv\"");
  EXPECT_EQ(ShownName(std::string(41, 'a')), "\"" + std::string(40, 'a') + "...\"");
  EXPECT_EQ(ShownName("say \"hi\""), "\"say \\\"hi\\\"\"");
}

}  // namespace
