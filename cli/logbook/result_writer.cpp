// SPDX-License-Identifier: MIT
#include "cli/logbook/result_writer.h"

#include <array>
#include <charconv>

namespace {

// The result fields, in the order of the CSV columns and the JSON keys; the
// last ones only in the runs that ask for them.
struct ResultField {
  std::string_view name;
  const std::string SightResult::* text;
  bool ExtraColumns::* shown = nullptr;  // always, when null
};
constexpr std::array<ResultField, 13> kFields = {{
    {"dec", &SightResult::dec},
    {"eqt", &SightResult::eqt},
    {"apparent_time", &SightResult::apparent_time},
    {"lmt", &SightResult::lmt},
    {"lon_time", &SightResult::lon_time},
    {"lon", &SightResult::lon},
    {"fault", &SightResult::fault},
    {"civil_date", &SightResult::civil_date, &ExtraColumns::logbook_time},
    {"gmt_used", &SightResult::gmt_used, &ExtraColumns::logbook_time},
    {"ho", &SightResult::ho, &ExtraColumns::corrections},
    {"correction", &SightResult::correction, &ExtraColumns::corrections},
    {"lon_minus_logged", &SightResult::lon_minus_logged, &ExtraColumns::logged_lon},
    {"warning", &SightResult::warning, &ExtraColumns::warning},
}};

// The bytes that make a CSV field quoted: separator, quote, line ends.
struct QuotedBytes {
  bool quoted[256];
  constexpr QuotedBytes() : quoted() {
    for (int c = 0; c < 256; ++c) quoted[c] = c == ',' || c == '"' || c == '\r' || c == '\n';
  }
};
constexpr QuotedBytes kQuoted;

bool NeedsQuotes(char c) { return kQuoted.quoted[static_cast<unsigned char>(c)]; }

// The sequence at the start of a text: a well-formed UTF-8 character
// (The Unicode Standard, table 3-7: no over-long form, no surrogate, nothing past
// U+10FFFF), or the bytes to replace as one, the maximal subpart of an
// ill-formed one (a lone byte, or a lead and the continuations it did take
// before the text broke off or went wrong).
struct Utf8Sequence {
  std::size_t length;
  bool well_formed;
};

Utf8Sequence SequenceAt(std::string_view text) {
  auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {1, true};
  // C0, C1 and F5-FF lead nothing; 80-BF only continue.
  std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 0) return {1, false};
  // The second byte's range narrows after four leads; the rest take 80-BF.
  unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (std::size_t k = 1; k < length; ++k) {
    if (k >= text.size()) return {k, false};
    auto byte = static_cast<unsigned char>(text[k]);
    if (byte < low || byte > high) return {k, false};
    low = 0x80;
    high = 0xBF;
  }
  return {length, true};
}

// What stands for bytes that are not UTF-8: U+FFFD REPLACEMENT CHARACTER,
// as a decoder that replaces would show them, so that a reader of the JSON
// sees where a text was broken without the output ever being so.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

void AppendNumber(std::string& out, long long n) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view field) {
  bool plain = true;
  for (char c : field) plain &= !NeedsQuotes(c);
  if (plain) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    Utf8Sequence sequence = SequenceAt(text.substr(i));
    if (!sequence.well_formed) {
      out += kReplacement;
    } else if (sequence.length > 1) {
      out.append(text.substr(i, sequence.length));
    } else {
      char c = text[i];
      auto byte = static_cast<unsigned char>(c);
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (byte < 0x20 || byte == 0x7F) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
          } else {
            out += c;
          }
      }
    }
    i += sequence.length;
  }
  out += '"';
}

void ResultWriter::Write(const SightResult& result) {
  switch (form_) {
    case OutputForm::Worked: return WriteWorked(result);
    case OutputForm::Csv: return WriteCsv(result);
    case OutputForm::Json: return WriteJson(result);
  }
}

void ResultWriter::WriteWorked(const SightResult& result) {
  line_.clear();
  if (!result.fault.empty()) {
    line_ += "row " + std::to_string(result.row) + ": no worked sight: " + result.fault + "\n";
  }
  if (!result.warning.empty()) line_ += "row " + std::to_string(result.row) + ": warning: " + result.warning + "\n";
  for (const std::string& line : result.lines) {
    line_ += line;
    line_ += '\n';
  }
  line_ += '\n';
  Put(line_);
}

void ResultWriter::WriteHeader() {
  if (form_ != OutputForm::Csv || header_written_) return;
  header_written_ = true;
  line_ = "row";
  for (const ResultField& field : kFields) {
    if (!Shows(field.shown)) continue;
    line_ += ',';
    line_ += field.name;
  }
  line_ += '\n';
  Put(line_);
}

void ResultWriter::WriteCsv(const SightResult& result) {
  WriteHeader();
  line_.clear();
  AppendNumber(line_, result.row);
  for (const ResultField& field : kFields) {
    if (!Shows(field.shown)) continue;
    line_ += ',';
    AppendCsvField(line_, result.*field.text);
  }
  line_ += '\n';
  Put(line_);
}

void ResultWriter::WriteJson(const SightResult& result) {
  line_.clear();
  line_ += "{\"row\":" + std::to_string(result.row);
  for (const ResultField& field : kFields) {
    if (!Shows(field.shown)) continue;
    line_ += ",\"";
    line_ += field.name;
    line_ += "\":";
    const std::string& text = result.*field.text;
    // A figure not known, or no fault, is null rather than an empty text.
    if (text.empty()) {
      line_ += "null";
    } else {
      AppendJsonString(line_, text);
    }
  }
  line_ += ",\"lines\":[";
  for (std::size_t i = 0; i < result.lines.size(); ++i) {
    if (i > 0) line_ += ',';
    AppendJsonString(line_, result.lines[i]);
  }
  line_ += "]}\n";
  Put(line_);
}
