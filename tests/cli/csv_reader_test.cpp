// SPDX-License-Identifier: MIT
#include "cli/logbook/csv_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Every row of a text as the reader gives it: the fields joined by "|", or
// "error: " and the reason; each with its row number.
struct Read {
  long long row;
  std::string what;
  bool operator==(const Read&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Read& r) { return os << r.row << " " << r.what; }

std::vector<Read> ReadAll(const std::string& text, CsvReader::Limits limits = {}) {
  std::FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  CsvReader reader(f, limits);
  std::vector<Read> rows;
  for (CsvReader::Result r; (r = reader.Next()) != CsvReader::Result::End;) {
    std::string what;
    if (r == CsvReader::Result::Error) {
      what = "error: " + reader.ErrorText();
    } else {
      for (std::size_t i = 0; i < reader.Fields().size(); ++i) {
        if (i > 0) what += "|";
        what += reader.Fields()[i];
      }
    }
    rows.push_back({reader.RowNumber(), what});
  }
  std::fclose(f);
  return rows;
}

struct ReaderCase {
  const char* name;
  std::string input;
  std::vector<Read> rows;
};

class CsvReaderCases : public testing::TestWithParam<ReaderCase> {};

TEST_P(CsvReaderCases, ReadsRowsAndNumbersErrors) { EXPECT_EQ(ReadAll(GetParam().input), GetParam().rows); }

using namespace std::string_literals;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rfc4180, CsvReaderCases, testing::Values(
  ReaderCase{"plain_lf", "a,b\n1,2\n", {{1, "a|b"}, {2, "1|2"}}},
  ReaderCase{"crlf", "a,b\r\n1,2\r\n", {{1, "a|b"}, {2, "1|2"}}},
  ReaderCase{"no_final_line_end", "a,b\n1,2", {{1, "a|b"}, {2, "1|2"}}},
  ReaderCase{"empty_last_field_without_line_end", "abc,d\nx,", {{1, "abc|d"}, {2, "x|"}}},
  ReaderCase{"byte_order_mark", "\xEF\xBB\xBFgmt,dec\n1,2\n", {{1, "gmt|dec"}, {2, "1|2"}}},
  ReaderCase{"mark_only_at_start", "a\n\xEF\xBB\xBF" "b\n", {{1, "a"}, {2, "\xEF\xBB\xBF" "b"}}},
  ReaderCase{"quoted_comma", "a,b\n\"10 00.0, N\",2\n", {{1, "a|b"}, {2, "10 00.0, N|2"}}},
  ReaderCase{"doubled_quote", "a\n\"say \"\"hi\"\"\"\n", {{1, "a"}, {2, "say \"hi\""}}},
  ReaderCase{"quoted_line_ends", "a,b\n\"x\r\ny\",2\n3,4\n", {{1, "a|b"}, {2, "x\r\ny|2"}, {3, "3|4"}}},
  ReaderCase{"empty_fields", "a,b,c\n,,\n", {{1, "a|b|c"}, {2, "||"}}},
  ReaderCase{"empty_quoted", "a,b\n\"\",x\n", {{1, "a|b"}, {2, "|x"}}},
  ReaderCase{"blank_lines_skipped_but_counted", "a\n\n1\r\n\r\n2\n", {{1, "a"}, {3, "1"}, {5, "2"}}},
  ReaderCase{"unclosed_quote", "a,b\n1,\"2\n3,4\n", {{1, "a|b"}, {2, "error: field 2: an unclosed quote from row 2 took in row 3"}}},
  ReaderCase{"short_row", "a,b,c\n1,2\n4,5,6\n", {{1, "a|b|c"}, {2, "error: the row has 2 fields where the first row has 3"}, {3, "4|5|6"}}},
  ReaderCase{"long_row", "a,b\n1,2,3\n4,5\n", {{1, "a|b"}, {2, "error: the row has 3 fields where the first row has 2"}, {3, "4|5"}}},
  ReaderCase{"nul_byte", "a,b\n1,x\0y\n3,4\n"s, {{1, "a|b"}, {2, "error: field 2: a NUL byte"}, {3, "3|4"}}},
  ReaderCase{"nul_in_quotes", "a\n\"x\0\"\n3\n"s, {{1, "a"}, {2, "error: field 1: a NUL byte"}, {3, "3"}}},
  ReaderCase{"bare_cr", "a,b\n1,2\r3,4\n5,6\n", {{1, "a|b"}, {2, "error: field 2: a carriage return that does not end the line"}, {3, "5|6"}}},
  ReaderCase{"bare_cr_at_line_start", "a\n\rx\n5\n", {{1, "a"}, {2, "error: field 1: a carriage return that does not end the line"}, {3, "5"}}},
  ReaderCase{"quote_in_unquoted_field", "a,b\n1,2\"3\n4,5\n", {{1, "a|b"}, {2, "error: field 2: a quote inside a field that does not begin with one"}, {3, "4|5"}}},
  ReaderCase{"text_after_closing_quote", "a,b\n\"1\"x,2\n4,5\n", {{1, "a|b"}, {2, "error: field 1: text after the closing quote"}, {3, "4|5"}}}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CsvReaderLimits, TenThousandColumnsAreOneRowNumberedError) {
  std::string wide(9999, ',');
  auto rows = ReadAll("a\n" + wide + "\nb\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], (Read{2, "error: field 257: more than 256 fields in the row"}));
  EXPECT_EQ(rows[2], (Read{3, "b"}));
}

TEST(CsvReaderLimits, TenThousandColumnsInTheFirstRowAreRefusedToo) {
  auto rows = ReadAll(std::string(9999, ',') + "\n1\n");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], (Read{1, "error: field 257: more than 256 fields in the row"}));
}

TEST(CsvReaderLimits, AMegabyteFieldIsRefusedAndReadingGoesOn) {
  for (const std::string& field : {std::string(1 << 20, 'x'), "\"" + std::string(1 << 20, 'x') + "\""}) {
    auto rows = ReadAll("a,b\n1," + field + "\n3,4\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (Read{2, "error: field 2: longer than 65536 bytes"}));
    EXPECT_EQ(rows[2], (Read{3, "3|4"}));
  }
}

TEST(CsvReaderLimits, AFieldAtTheLimitIsRead) {
  std::string field(65536, 'x');
  auto rows = ReadAll("a\n" + field + "\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].what, field);
}

TEST(CsvReaderLimits, TheRowLimitCountsEveryField) {
  auto rows = ReadAll("a,b,c\n" + std::string(40, 'x') + "," + std::string(40, 'y') + ",z\n",
                      CsvReader::Limits{.field_bytes = 64, .row_bytes = 64, .fields = 8});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], (Read{2, "error: field 2: the row is longer than 64 bytes"}));
}

// Rows that straddle the reader's buffer read the same as short ones.
TEST(CsvReaderStream, RowsAcrossBufferBoundariesAreWhole) {
  std::string text = "n,text\r\n";
  std::vector<Read> expected = {{1, "n|text"}};
  for (int i = 0; i < 5000; ++i) {
    std::string field = std::string(static_cast<std::size_t>(i % 97), 'q') + ",\"\"" ;
    text += std::to_string(i) + ",\"" + field + "\"\r\n";
    expected.push_back({i + 2, std::to_string(i) + "|" + std::string(static_cast<std::size_t>(i % 97), 'q') + ",\""});
  }
  EXPECT_EQ(ReadAll(text), expected);
}

// Plain rows are split where they lie in the buffer and every other row is
// read field by field; across a stream of rows whose line ends fall at every
// offset of the buffer, rows at and beyond each limit read the same either
// way: a field or row at its limit is whole, one beyond it is refused.
TEST(CsvReaderStream, PlainRowsAndRowsAtTheLimitsReadAlikeAcrossTheBuffer) {
  CsvReader::Limits limits{.field_bytes = 8, .row_bytes = 30, .fields = 5};
  auto x = [](std::size_t n) { return std::string(n, 'x'); };
  std::string text = "a,b,c\n";
  std::vector<Read> expected = {{1, "a|b|c"}};
  long long row = 1;
  for (std::size_t i = 0; text.size() < 3 * 64 * 1024; ++i) {
    ++row;
    std::string a = x(i % 9), b = x(i % 5), c = std::to_string(i % 1000);
    switch (i % 7) {
      case 0: case 1:
        text += a + "," + b + "," + c + "\n";
        expected.push_back({row, a + "|" + b + "|" + c});
        break;
      case 2:
        text += a + "," + b + "," + c + "\r\n";
        expected.push_back({row, a + "|" + b + "|" + c});
        break;
      case 3:
        text += x(8) + "," + x(8) + "," + x(8) + "\n";
        expected.push_back({row, x(8) + "|" + x(8) + "|" + x(8)});
        break;
      case 4:
        text += a + "," + x(9) + "," + c + "\n";
        expected.push_back({row, "error: field 2: longer than 8 bytes"});
        break;
      case 5:
        text += "1,2,3,4,5,6\n";
        expected.push_back({row, "error: field 6: more than 5 fields in the row"});
        break;
      case 6:
        text += x(8) + "," + x(8) + "," + x(8) + "," + x(8) + "\n";
        expected.push_back({row, "error: field 4: the row is longer than 30 bytes"});
        break;
    }
  }
  EXPECT_EQ(ReadAll(text, limits), expected);
}

// A row longer than the reader's buffer is read whole, its doubled quotes
// made one wherever the buffer's end falls among them.
TEST(CsvReaderStream, ARowLongerThanTheBufferIsWhole) {
  const std::string plain(60000, 'x');
  const std::string quotes(30000, '"');
  std::string doubled;
  for (int i = 0; i < 15001; ++i) doubled += i % 2 == 0 ? "ab\"\"" : "\r\n";
  std::string unescaped;
  for (int i = 0; i < 15001; ++i) unescaped += i % 2 == 0 ? "ab\"" : "\r\n";
  const std::string text = "a,b,c,d\n" + plain + ",\"" + std::string(60000, '"') + "\",\"" + doubled + "\"," + plain +
                           "\n1,2,3,4\n";
  EXPECT_EQ(ReadAll(text), (std::vector<Read>{{1, "a|b|c|d"}, {2, plain + "|" + quotes + "|" + unescaped + "|" + plain},
                                              {3, "1|2|3|4"}}));
}

// A quoted field refused at its limit is left at the byte beyond it: the
// next line starts at the line end after that byte, inside the quotes.
TEST(CsvReaderLimits, AQuotedFieldBeyondItsLimitIsLeftWhereItPassedIt) {
  auto rows = ReadAll("a\n\"" + std::string(65537, 'x') + "\nb\"\n2\n");
  EXPECT_EQ(rows, (std::vector<Read>{{1, "a"},
                                     {2, "error: field 1: longer than 65536 bytes"},
                                     {3, "error: field 1: a quote inside a field that does not begin with one"},
                                     {4, "2"}}));
}

TEST(CsvReaderStream, EmptyInputHasNoRows) {
  EXPECT_TRUE(ReadAll("").empty());
  EXPECT_TRUE(ReadAll("\xEF\xBB\xBF").empty());
}

}  // namespace
