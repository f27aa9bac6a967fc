// SPDX-License-Identifier: MIT
#pragma once

#include "core/utf8.h"  // ColumnCount

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One item of a print statement.
struct TextItem {
  std::string_view text;  // UTF-8, every character one column; must outlive the statement
};
struct NumberItem {
  double value;  // printed as PlainNumberText
};
struct TabItem {
  int column;  // 1-based
};
using PrintItem = std::variant<TextItem, NumberItem, TabItem>;

enum class Ending { EndLine, StayOnLine };
inline constexpr Ending EndLine = Ending::EndLine;
inline constexpr Ending StayOnLine = Ending::StayOnLine;

// The text model of the window's output area: lines of fixed-pitch text laid
// out in character columns, a current print position, a top in twips and a
// font name. The window only renders Lines().
class PrintSurface {
 public:
  PrintSurface();

  void Clear();
  void SetTop(int twips);
  void SetFontName(std::string_view name);
  void PrintStatement(std::span<const PrintItem> items, Ending ending);
  void PrintStatement(std::initializer_list<PrintItem> items, Ending ending);

  // The three moves of a statement, for a printout that has already taken
  // its statements apart: `text` of `columns` characters, a tab to a
  // column, and a line end.
  void Append(std::string_view text, int columns) {
    Current().append(text);
    column_ += columns;
  }
  void TabTo(int column);
  void EndLine() { EndCurrentLine(); }

  // Every ended line, then the current line if it holds any character.
  std::vector<std::string> Lines() const;

  int Top() const { return top_; }
  const std::string& FontName() const { return font_name_; }
  int CurrentColumn() const { return column_; }

 private:
  void Append(std::string_view text);
  void EndCurrentLine();
  std::string& Current() { return lines_[used_ - 1]; }

  // Lines keep their buffers across Clear, so a reprint allocates nothing.
  std::vector<std::string> lines_;
  std::size_t used_ = 1;  // lines in use, the current one last
  int column_ = 1;
  int top_ = 0;
  std::string font_name_;
};
