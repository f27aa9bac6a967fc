// SPDX-License-Identifier: MIT
#include "cli/logbook/csv_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;
// After a bad row the reader looks this far for the next line; a logbook's
// line is far shorter, and input without line ends (NUL bytes, as /dev/zero
// gives) ends the reading here instead of never.
constexpr std::size_t kLongestSkip = 16 * 1024 * 1024;

}  // namespace

CsvReader::CsvReader(std::FILE* in, Limits limits) : in_(in), limits_(limits), buffer_(kBufferBytes) {}

bool CsvReader::Refill() {
  if (eof_) return false;
  len_ = std::fread(buffer_.data(), 1, buffer_.size(), in_);
  pos_ = 0;
  if (len_ == 0) {
    eof_ = true;
    if (std::ferror(in_)) unreadable_ = std::strerror(errno);
    return false;
  }
  return true;
}

void CsvReader::SkipBom() {
  static constexpr unsigned char kBom[] = {0xEF, 0xBB, 0xBF};
  // The buffer holds the first bytes of the input unless the input is
  // shorter than the mark.
  if (Peek() == kEnd) return;
  while (len_ < 3 && !eof_) {
    std::size_t more = std::fread(buffer_.data() + len_, 1, buffer_.size() - len_, in_);
    if (more == 0) break;
    len_ += more;
  }
  if (len_ >= 3 && static_cast<unsigned char>(buffer_[0]) == kBom[0] &&
      static_cast<unsigned char>(buffer_[1]) == kBom[1] && static_cast<unsigned char>(buffer_[2]) == kBom[2]) {
    pos_ = 3;
    bytes_read_ = 3;
  }
}

bool CsvReader::Refuse(std::string why) {
  error_ = "field " + std::to_string(ends_.size() + 1) + ": " + std::move(why);
  return false;
}

// After a bad row, reading goes on at the next line, if there is one.
void CsvReader::SkipRestOfLine() {
  for (std::size_t skipped = 0; skipped <= kLongestSkip; ++skipped) {
    int c = Get();
    if (c == kEnd || c == '\n') return;
  }
  eof_ = true;
  pos_ = len_ = 0;
  unreadable_ = "no line end within " + std::to_string(kLongestSkip) + " bytes after row " +
                std::to_string(row_number_) + ", so no row after it can be found";
}

namespace {

// The bytes that end or break a plain run: separator, line ends, quote, NUL.
struct PlainBytes {
  bool plain[256];
  constexpr PlainBytes() : plain() {
    for (int c = 0; c < 256; ++c) plain[c] = c != ',' && c != '\n' && c != '\r' && c != '"' && c != 0;
  }
};
constexpr PlainBytes kPlain;

bool IsPlain(char c) { return kPlain.plain[static_cast<unsigned char>(c)]; }

}  // namespace

// The plain bytes up to the next byte that means something, taken as one
// run straight from the buffer.
bool CsvReader::AppendPlainRun() {
  const char* start = buffer_.data() + pos_;
  const char* stop = std::find_if_not(start, static_cast<const char*>(buffer_.data() + len_), IsPlain);
  const auto run = static_cast<std::size_t>(stop - start);
  if (!FitsLimits(run)) return false;
  row_.append(start, run);
  pos_ += run;
  bytes_read_ += run;
  return true;
}

// Whether `bytes` more fit the field and the row. Where both limits would be
// passed, the one reached first is named.
bool CsvReader::FitsLimits(std::size_t bytes) {
  const std::size_t field_room = limits_.field_bytes - (row_.size() - field_start_);
  const std::size_t row_room = limits_.row_bytes - row_.size();
  return (bytes <= field_room && bytes <= row_room) || RefuseLimit(field_room <= row_room);
}

bool CsvReader::RefuseLimit(bool field_first) {
  if (field_first) return Refuse("longer than " + std::to_string(limits_.field_bytes) + " bytes");
  return Refuse("the row is longer than " + std::to_string(limits_.row_bytes) + " bytes");
}

bool CsvReader::Append(char c) {
  if (!FitsLimits(1)) return false;
  row_.push_back(c);
  return true;
}

// A quote left open takes every line after it into its field: say which
// rows it took, so that the user looks for the quote and not in them.
bool CsvReader::RefuseUnclosedQuote() {
  const bool ends_with_line_feed = !row_.empty() && row_.back() == '\n';
  const long long taken = line_feeds_in_quotes_ - (ends_with_line_feed ? 1 : 0);
  if (taken <= 0) return Refuse("a quoted field is not closed before the end of the input");
  const long long from = row_number_;
  if (taken == 1) return Refuse("an unclosed quote from row " + std::to_string(from) + " took in row " +
                              std::to_string(from + 1));
  return Refuse("an unclosed quote from row " + std::to_string(from) + " took in rows " + std::to_string(from + 1) +
              "\u2013" + std::to_string(from + taken));
}

// Reads one field and the separator after it; `row_ended` tells whether that
// was a line end (or the end of the input) rather than a comma.
bool CsvReader::ReadField(bool& row_ended) {
  if (ends_.size() >= limits_.fields) {
    return Refuse("more than " + std::to_string(limits_.fields) + " fields in the row");
  }
  field_start_ = row_.size();
  int c = Peek();
  if (c == '"') {
    Get();
    line_feeds_in_quotes_ = 0;
    for (;;) {
      c = Get();
      if (c == kEnd) return RefuseUnclosedQuote();
      if (c == 0) return Refuse("a NUL byte");
      if (c == '"') {
        if (Peek() != '"') break;
        Get();
      }
      if (c == '\n') ++line_feeds_in_quotes_;
      if (!Append(static_cast<char>(c))) return false;
    }
    c = Get();
    if (c == '\r') {
      if (Get() != '\n') return Refuse("a carriage return that does not end the line");
      c = '\n';
    }
    if (c != ',' && c != '\n' && c != kEnd) return Refuse("text after the closing quote");
  } else {
    for (;;) {
      if (!AppendPlainRun()) return false;
      c = Get();
      if (c == ',' || c == '\n' || c == kEnd) break;
      if (c == '\r') {
        if (Get() != '\n') return Refuse("a carriage return that does not end the line");
        c = '\n';
        break;
      }
      if (c == '"') return Refuse("a quote inside a field that does not begin with one");
      if (c == 0) return Refuse("a NUL byte");
      if (!Append(static_cast<char>(c))) return false;
    }
  }
  ends_.push_back(row_.size());
  row_ended = (c != ',');
  return true;
}

CsvReader::Result CsvReader::Next() {
  if (!started_) {
    started_ = true;
    SkipBom();
  }
  row_.clear();
  ends_.clear();
  fields_.clear();
  error_.clear();
  // Empty lines hold no sight; they count as rows all the same, so that the
  // numbers are those of the file's lines wherever no quoted field spans two.
  for (;;) {
    int c = Peek();
    if (c == kEnd) return Result::End;
    ++row_number_;
    if (c == '\n') {
      Get();
      continue;
    }
    if (c == '\r') {
      Get();
      if (Peek() == '\n') {
        Get();
        continue;
      }
      Refuse("a carriage return that does not end the line");
      SkipRestOfLine();
      return Result::Error;
    }
    break;
  }
  bool row_ended = false;
  while (!row_ended) {
    if (!ReadField(row_ended)) {
      // A field open at the end of the input has nothing after it to skip.
      SkipRestOfLine();
      return Result::Error;
    }
  }
  std::size_t start = 0;
  for (std::size_t end : ends_) {
    fields_.emplace_back(row_.data() + start, end - start);
    start = end;
  }
  return CheckFieldCount(ends_.size());
}

CsvReader::Result CsvReader::CheckFieldCount(std::size_t count) {
  if (expected_fields_ == 0) {
    expected_fields_ = count;
  } else if (count != expected_fields_) {
    fields_.clear();
    error_ = "the row has " + std::to_string(count) + (count == 1 ? " field" : " fields") +
             " where the first row has " + std::to_string(expected_fields_);
    return Result::Error;
  }
  return Result::Row;
}
