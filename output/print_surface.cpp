// SPDX-License-Identifier: MIT
#include "output/print_surface.h"

#include "output/number_format.h"

PrintSurface::PrintSurface() { Clear(); }

void PrintSurface::Clear() {
  if (lines_.empty()) lines_.emplace_back();
  for (std::size_t i = 0; i < used_; ++i) lines_[i].clear();
  used_ = 1;
  column_ = 1;
  top_ = 0;
}

void PrintSurface::SetTop(int twips) { top_ = twips; }

void PrintSurface::SetFontName(std::string_view name) { font_name_ = name; }

void PrintSurface::Append(std::string_view text) {
  Current() += text;
  column_ += ColumnCount(text);
}

void PrintSurface::EndCurrentLine() {
  if (lines_.size() == used_) lines_.emplace_back();
  lines_[used_++].clear();
  column_ = 1;
}

// A tab left of the print position continues on a new line at that column.
void PrintSurface::TabTo(int column) {
  if (column_ > column) EndCurrentLine();
  if (column_ < column) {
    Current().append(static_cast<std::size_t>(column - column_), ' ');
    column_ = column;
  }
}

void PrintSurface::PrintStatement(std::span<const PrintItem> items, Ending ending) {
  for (const PrintItem& item : items) {
    if (const auto* text = std::get_if<TextItem>(&item)) {
      Append(text->text);
    } else if (const auto* number = std::get_if<NumberItem>(&item)) {
      Append(PlainNumberText(number->value));
    } else if (const auto* tab = std::get_if<TabItem>(&item)) {
      TabTo(tab->column);
    }
  }
  if (ending == Ending::EndLine) EndCurrentLine();
}

void PrintSurface::PrintStatement(std::initializer_list<PrintItem> items, Ending ending) {
  PrintStatement(std::span<const PrintItem>(items.begin(), items.size()), ending);
}

std::vector<std::string> PrintSurface::Lines() const {
  std::size_t count = lines_[used_ - 1].empty() ? used_ - 1 : used_;
  return std::vector<std::string>(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(count));
}
