// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// A strict RFC 4180 reader that streams: it holds one input buffer, in which
// each row is read where it lies, never the whole file, so its memory does
// not grow with the rows.
//
// Fields are separated by commas and rows end in CRLF or LF; a field that
// begins with a double quote runs to the next lone quote, and may hold
// commas, line ends and doubled quotes. A UTF-8 byte-order mark at the very
// start is skipped. Empty lines are skipped (they still count as rows).
//
// Everything else is an error of the row it is in, numbered like the rows of
// a spreadsheet (the first row is 1), after which reading goes on with the
// next line: a quote inside a field that does not begin with one, text after
// a closing quote, a NUL byte, a carriage return that does not end a line, a
// quoted field still open at the end of the input, a row whose field count
// differs from the first row's, and a field, row or field count beyond the
// limits below.
class CsvReader {
 public:
  struct Limits {
    std::size_t field_bytes = 64 * 1024;   // one field
    std::size_t row_bytes = 256 * 1024;    // all fields of one row together
    std::size_t fields = 256;              // fields in one row
  };

  enum class Result { Row, Error, End };

  explicit CsvReader(std::FILE* in) : CsvReader(in, Limits{}) {}
  CsvReader(std::FILE* in, Limits limits);

  // Reads the next row. After Row, Fields() holds it; after Error,
  // ErrorText() says why; both are valid until the next call.
  Result Next();

  const std::vector<std::string_view>& Fields() const { return fields_; }
  const std::string& ErrorText() const { return error_; }
  // The row that Next() last read or refused, counting from 1.
  long long RowNumber() const { return row_number_; }
  // Bytes taken from the input so far.
  std::size_t BytesRead() const { return buffer_offset_ + pos_; }
  // Why the input itself cannot be read on, as against bad rows in it: the
  // system's reason for a failed read, or a bad row whose line has no end
  // within a row's limit (NUL bytes without end, as /dev/zero gives). Empty
  // while it can. Once set, Next() gives End.
  const std::string& Unreadable() const { return unreadable_; }
  bool InputFailed() const { return !unreadable_.empty(); }

 private:
  static constexpr int kEnd = -1;

  // The next byte of the input, or kEnd; Get takes it, Peek leaves it.
  int Peek() {
    if (pos_ == len_ && !Refill()) return kEnd;
    return static_cast<unsigned char>(buffer_[pos_]);
  }
  int Get() {
    const int c = Peek();
    if (c != kEnd) ++pos_;
    return c;
  }
  bool Refill();
  void SkipBom();
  // Refuses the row for a fault of its current field; always false.
  bool Refuse(std::string why);
  void SkipRestOfLine();
  bool ReadRow();
  bool ReadQuotedField(int& after);
  bool TakeLineEnd(int& after);
  // The most bytes the field being read may hold, by the field's limit and
  // the room the row's limit leaves it.
  std::size_t FieldRoom() const {
    const std::size_t row_room = limits_.row_bytes - row_bytes_;
    return limits_.field_bytes < row_room ? limits_.field_bytes : row_room;
  }
  bool RefuseLimit();
  bool RefuseUnclosedQuote(std::string_view field);
  Result CheckFieldCount(std::size_t count);

  std::FILE* in_;
  Limits limits_;
  // The input from the start of the row being read: a row is read where it
  // lies, and its fields are views of it, so that the buffer grows only for
  // a row longer than it (and never past what the limits let a row hold).
  std::vector<char> buffer_;
  std::size_t row_start_ = 0;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  std::size_t buffer_offset_ = 0;  // of buffer_[0] in the input
  bool eof_ = false;
  std::string unreadable_;
  bool started_ = false;

  std::vector<std::string_view> fields_;  // read so far in the row
  std::size_t row_bytes_ = 0;              // their bytes together
  std::vector<std::size_t> field_offsets_;  // in the row, while it moves
  std::size_t expected_fields_ = 0;  // set by the first row
  std::string error_;
  long long row_number_ = 0;
};
