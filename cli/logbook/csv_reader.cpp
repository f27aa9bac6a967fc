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

// A set of bytes as a table, one look-up a byte.
struct ByteSet {
  bool in[256];
  constexpr explicit ByteSet(std::string_view bytes) : in() {
    for (char c : bytes) in[static_cast<unsigned char>(c)] = true;
  }
  bool operator()(char c) const { return in[static_cast<unsigned char>(c)]; }
};
// The bytes that end or break an unquoted field: separator, line ends,
// quote, NUL.
constexpr ByteSet kEndsPlain(std::string_view(",\n\r\"\0", 5));
// The bytes that end a run of a quoted field: quote, NUL.
constexpr ByteSet kEndsQuotedRun(std::string_view("\"\0", 2));
// Stands after the last byte the buffer holds: a NUL, which ends a field's
// scan as any NUL does.
constexpr char kBufferEnd = '\0';

}  // namespace

// One byte more than the buffer holds, for the byte after its last.
CsvReader::CsvReader(std::FILE* in, Limits limits) : in_(in), limits_(limits), buffer_(kBufferBytes + 1, kBufferEnd) {}

// Takes more of the input after what the buffer holds. The row being read
// stays, moved to the front of the buffer; the buffer doubles only when that
// row fills it, which the limits bound.
bool CsvReader::Refill() {
  if (eof_) return false;
  // The fields read so far are views of the row: they are held as offsets
  // in it while it moves.
  field_offsets_.clear();
  for (std::string_view field : fields_) {
    field_offsets_.push_back(static_cast<std::size_t>(field.data() - (buffer_.data() + row_start_)));
  }
  if (row_start_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + row_start_, len_ - row_start_);
    buffer_offset_ += row_start_;
    pos_ -= row_start_;
    len_ -= row_start_;
    row_start_ = 0;
    buffer_[len_] = kBufferEnd;
  }
  const std::size_t room = buffer_.size() - 1;
  if (len_ == room) buffer_.resize(2 * room + 1);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i] = {buffer_.data() + field_offsets_[i], fields_[i].size()};
  }
  const std::size_t got = std::fread(buffer_.data() + len_, 1, buffer_.size() - 1 - len_, in_);
  if (got == 0) {
    eof_ = true;
    if (std::ferror(in_)) unreadable_ = std::strerror(errno);
    return false;
  }
  len_ += got;
  buffer_[len_] = kBufferEnd;
  return true;
}

void CsvReader::SkipBom() {
  static constexpr unsigned char kBom[] = {0xEF, 0xBB, 0xBF};
  // The buffer holds the first bytes of the input unless the input is
  // shorter than the mark.
  if (Peek() == kEnd) return;
  while (len_ < 3 && !eof_) {
    std::size_t more = std::fread(buffer_.data() + len_, 1, buffer_.size() - 1 - len_, in_);
    if (more == 0) break;
    len_ += more;
    buffer_[len_] = kBufferEnd;
  }
  if (len_ >= 3 && static_cast<unsigned char>(buffer_[0]) == kBom[0] &&
      static_cast<unsigned char>(buffer_[1]) == kBom[1] && static_cast<unsigned char>(buffer_[2]) == kBom[2]) {
    pos_ = 3;
  }
}

bool CsvReader::Refuse(std::string why) {
  error_ = "field " + std::to_string(fields_.size() + 1) + ": " + std::move(why);
  return false;
}

// After a bad row, reading goes on at the next line, if there is one.
void CsvReader::SkipRestOfLine() {
  std::size_t skipped = 0;
  while (skipped <= kLongestSkip) {
    row_start_ = pos_;  // nothing of the bad row is kept
    if (pos_ == len_ && !Refill()) return;
    const char* from = buffer_.data() + pos_;
    const std::size_t look = std::min(len_ - pos_, kLongestSkip + 1 - skipped);
    if (const void* line_feed = std::memchr(from, '\n', look)) {
      pos_ += static_cast<std::size_t>(static_cast<const char*>(line_feed) - from) + 1;
      return;
    }
    pos_ += look;
    skipped += look;
  }
  buffer_offset_ += pos_;
  eof_ = true;
  pos_ = len_ = row_start_ = 0;
  buffer_[0] = kBufferEnd;
  unreadable_ = "no line end within " + std::to_string(kLongestSkip) + " bytes after row " +
                std::to_string(row_number_) + ", so no row after it can be found";
}

// Where both limits are passed, the one reached first is named: the
// field's, when both are reached at once.
bool CsvReader::RefuseLimit() {
  if (limits_.field_bytes <= limits_.row_bytes - row_bytes_) {
    return Refuse("longer than " + std::to_string(limits_.field_bytes) + " bytes");
  }
  return Refuse("the row is longer than " + std::to_string(limits_.row_bytes) + " bytes");
}

// A quote left open takes every line after it into its field: say which
// rows it took, so that the user looks for the quote and not in them.
bool CsvReader::RefuseUnclosedQuote(std::string_view field) {
  const long long line_feeds = std::count(field.begin(), field.end(), '\n');
  const bool ends_with_line_feed = !field.empty() && field.back() == '\n';
  const long long taken = line_feeds - (ends_with_line_feed ? 1 : 0);
  if (taken <= 0) return Refuse("a quoted field is not closed before the end of the input");
  const long long from = row_number_;
  if (taken == 1) return Refuse("an unclosed quote from row " + std::to_string(from) + " took in row " +
                              std::to_string(from + 1));
  return Refuse("an unclosed quote from row " + std::to_string(from) + " took in rows " + std::to_string(from + 1) +
              "\u2013" + std::to_string(from + taken));
}

// After a carriage return only a line feed may come.
bool CsvReader::TakeLineEnd(int& after) {
  if (Get() != '\n') return Refuse("a carriage return that does not end the line");
  after = '\n';
  return true;
}

// A quoted field is read in runs up to the next quote or NUL, each copied
// back over the quotes before it as it is read: its bytes, each doubled
// quote made one, come to lie together in the buffer from where its opening
// quote was, and the field is a view of them.
bool CsvReader::ReadQuotedField(int& after) {
  const std::size_t start = pos_ - row_start_;
  ++pos_;  // the opening quote, which Peek has seen in the buffer
  std::size_t size = 0;
  for (;;) {
    char* out = buffer_.data() + row_start_ + start + size;
    const char* const end = buffer_.data() + len_;
    const char* in = buffer_.data() + pos_;
    const std::size_t room = FieldRoom() - size;
    // No further than the first byte beyond the room, where the field is
    // refused.
    const char* const stop_at = static_cast<std::size_t>(end - in) > room ? in + room + 1 : end;
    while (in != stop_at && !kEndsQuotedRun(*in)) *out++ = *in++;
    const auto run = static_cast<std::size_t>(in - (buffer_.data() + pos_));
    pos_ += run;
    size += run;
    if (run > room) return RefuseLimit();  // just after the byte beyond it
    if (in == end) {
      if (!Refill()) return RefuseUnclosedQuote({buffer_.data() + row_start_ + start, size});
      continue;
    }
    ++pos_;
    if (*in == 0) return Refuse("a NUL byte");
    if (Peek() != '"') break;  // the closing quote
    ++pos_;
    if (size + 1 > FieldRoom()) return RefuseLimit();
    buffer_[row_start_ + start + size] = '"';
    ++size;
  }
  int c = Get();
  if (c == '\r') {
    if (!TakeLineEnd(c)) return false;
  } else if (c != ',' && c != '\n' && c != kEnd) {
    return Refuse("text after the closing quote");
  }
  after = c;
  fields_.emplace_back(buffer_.data() + row_start_ + start, size);
  row_bytes_ += size;
  return true;
}

// Reads the fields of a row up to its line end (or the end of the input).
// An unquoted field, nearly every field of a logbook, is found by one scan
// of the buffer to the byte that ends it, checked against the limits once,
// and kept as a view of the buffer, all in this one loop over the row: for
// the budget of a million-row logbook in 2 s.
bool CsvReader::ReadRow() {
  for (;;) {
    if (fields_.size() >= limits_.fields) {
      return Refuse("more than " + std::to_string(limits_.fields) + " fields in the row");
    }
    if (Peek() == '"') {
      int after = kEnd;
      if (!ReadQuotedField(after)) return false;
      if (after != ',') return true;
      continue;
    }
    const std::size_t start = pos_ - row_start_;
    const std::size_t room = FieldRoom();
    for (;;) {
      // The byte after the buffer's last ends a field too, so the scan
      // needs no test of where the buffer ends.
      const char* stop = buffer_.data() + pos_;
      while (!kEndsPlain(*stop)) ++stop;
      pos_ = static_cast<std::size_t>(stop - buffer_.data());
      // A field beyond the limits is refused before more of it is read.
      if (pos_ != len_ || pos_ - row_start_ - start > room || !Refill()) break;
    }
    const std::size_t size = pos_ - row_start_ - start;
    if (size > room) {
      // Reading goes on from the field's start; the line end after it is
      // the same from any byte of it.
      pos_ = row_start_ + start;
      return RefuseLimit();
    }
    int c = pos_ == len_ ? kEnd : static_cast<unsigned char>(buffer_[pos_++]);
    if (c == '"') return Refuse("a quote inside a field that does not begin with one");
    if (c == 0) return Refuse("a NUL byte");
    if (c == '\r' && !TakeLineEnd(c)) return false;
    fields_.emplace_back(buffer_.data() + row_start_ + start, size);
    row_bytes_ += size;
    if (c != ',') return true;
  }
}

CsvReader::Result CsvReader::Next() {
  if (!started_) {
    started_ = true;
    SkipBom();
  }
  row_bytes_ = 0;
  fields_.clear();
  error_.clear();
  // Empty lines hold no sight; they count as rows all the same, so that the
  // numbers are those of the file's lines wherever no quoted field spans two.
  for (;;) {
    row_start_ = pos_;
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
  if (!ReadRow()) {
    fields_.clear();
    // A field open at the end of the input has nothing after it to skip.
    SkipRestOfLine();
    return Result::Error;
  }
  return CheckFieldCount(fields_.size());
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
