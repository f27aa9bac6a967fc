// SPDX-License-Identifier: MIT
#include "cli/logbook/csv_reader.h"

#include <cstring>
#include <utility>

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

}  // namespace

CsvReader::CsvReader(std::FILE* in, Limits limits) : in_(in), limits_(limits), buffer_(kBufferBytes) {}

bool CsvReader::Refill() {
  if (eof_) return false;
  len_ = std::fread(buffer_.data(), 1, buffer_.size(), in_);
  pos_ = 0;
  if (len_ == 0) {
    eof_ = true;
    if (std::ferror(in_)) input_failed_ = true;
    return false;
  }
  return true;
}

int CsvReader::Peek() {
  if (pos_ == len_ && !Refill()) return kEnd;
  return static_cast<unsigned char>(buffer_[pos_]);
}

int CsvReader::Get() {
  int c = Peek();
  if (c != kEnd) {
    ++pos_;
    ++bytes_read_;
  }
  return c;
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

bool CsvReader::Fail(std::string why) {
  error_ = "field " + std::to_string(ends_.size() + 1) + ": " + std::move(why);
  return false;
}

void CsvReader::SkipRestOfLine() {
  for (int c = Get(); c != kEnd && c != '\n'; c = Get()) {
  }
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

bool CsvReader::AppendPlainRun() {
  std::size_t end = pos_;
  while (end < len_ && IsPlain(buffer_[end])) ++end;
  std::size_t run = end - pos_;
  if (run == 0) return true;
  std::size_t field = row_.size() - field_start_;
  if (field + run > limits_.field_bytes || row_.size() + run > limits_.row_bytes) {
    // Byte by byte from here, so that the limit is met where it lies.
    for (; pos_ < end; ++pos_, ++bytes_read_) {
      if (!Append(buffer_[pos_])) return false;
    }
    return true;
  }
  row_.append(buffer_.data() + pos_, run);
  pos_ = end;
  bytes_read_ += run;
  return true;
}

bool CsvReader::Append(char c) {
  if (row_.size() - field_start_ >= limits_.field_bytes) {
    return Fail("longer than " + std::to_string(limits_.field_bytes) + " bytes");
  }
  if (row_.size() >= limits_.row_bytes) {
    return Fail("the row is longer than " + std::to_string(limits_.row_bytes) + " bytes");
  }
  row_.push_back(c);
  return true;
}

// Reads one field and the separator after it; `row_ended` tells whether that
// was a line end (or the end of the input) rather than a comma.
bool CsvReader::ReadField(bool& row_ended) {
  if (ends_.size() >= limits_.fields) {
    return Fail("more than " + std::to_string(limits_.fields) + " fields in the row");
  }
  field_start_ = row_.size();
  int c = Peek();
  if (c == '"') {
    Get();
    for (;;) {
      c = Get();
      if (c == kEnd) return Fail("a quoted field is not closed before the end of the input");
      if (c == 0) return Fail("a NUL byte");
      if (c == '"') {
        if (Peek() != '"') break;
        Get();
      }
      if (!Append(static_cast<char>(c))) return false;
    }
    c = Get();
    if (c == '\r') {
      if (Get() != '\n') return Fail("a carriage return that does not end the line");
      c = '\n';
    }
    if (c != ',' && c != '\n' && c != kEnd) return Fail("text after the closing quote");
  } else {
    for (;;) {
      // The plain bytes up to the next byte that means something are taken
      // as one run, straight from the buffer.
      if (!AppendPlainRun()) return false;
      c = Get();
      if (c == ',' || c == '\n' || c == kEnd) break;
      if (c == '\r') {
        if (Get() != '\n') return Fail("a carriage return that does not end the line");
        c = '\n';
        break;
      }
      if (c == '"') return Fail("a quote inside a field that does not begin with one");
      if (c == 0) return Fail("a NUL byte");
      if (!Append(static_cast<char>(c))) return false;
    }
  }
  ends_.push_back(row_.size());
  row_ended = (c != ',');
  return true;
}

// A row of plain fields whose line end already lies in the buffer is split
// where it lies, with no copy: most rows of a logbook. Anything else (a
// quote, a NUL, a stray carriage return, a line that runs past the buffer, a
// limit reached) is left to the field-by-field reader, which then reads the
// same line from its start.
bool CsvReader::TakePlainLine() {
  const char* begin = buffer_.data() + pos_;
  const void* line_feed = std::memchr(begin, '\n', len_ - pos_);
  if (line_feed == nullptr) return false;
  const char* after = static_cast<const char*>(line_feed) + 1;
  const char* end = after - 1;
  if (end != begin && end[-1] == '\r') --end;
  if (static_cast<std::size_t>(end - begin) > limits_.row_bytes) return false;
  const char* start = begin;
  for (const char* at = begin;; ++at) {
    if (at != end && IsPlain(*at)) continue;
    if (at != end && *at != ',') break;
    if (static_cast<std::size_t>(at - start) > limits_.field_bytes || fields_.size() >= limits_.fields) break;
    fields_.emplace_back(start, static_cast<std::size_t>(at - start));
    if (at == end) {
      pos_ += static_cast<std::size_t>(after - begin);
      bytes_read_ += static_cast<std::size_t>(after - begin);
      return true;
    }
    start = at + 1;
  }
  fields_.clear();
  return false;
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
      Fail("a carriage return that does not end the line");
      SkipRestOfLine();
      return Result::Error;
    }
    break;
  }
  if (TakePlainLine()) return CheckFieldCount(fields_.size());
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
