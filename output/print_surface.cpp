#include "output/print_surface.h"

#include "output/number_format.h"

int ColumnCount(std::string_view text) {
  int columns = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;
  return columns;
}

PrintSurface::PrintSurface() { Clear(); }

void PrintSurface::Clear() {
  ended_.clear();
  current_.clear();
  column_ = 1;
  top_ = 0;
}

void PrintSurface::SetTop(int twips) { top_ = twips; }

void PrintSurface::SetFontName(std::string_view name) { font_name_ = name; }

void PrintSurface::Append(std::string_view text) {
  current_ += text;
  column_ += ColumnCount(text);
}

void PrintSurface::EndCurrentLine() {
  ended_.push_back(std::move(current_));
  current_.clear();
  column_ = 1;
}

// A tab left of the print position continues on a new line at that column.
void PrintSurface::TabTo(int column) {
  if (column_ > column) EndCurrentLine();
  if (column_ < column) {
    current_.append(static_cast<std::size_t>(column - column_), ' ');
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
  std::vector<std::string> lines = ended_;
  if (!current_.empty()) lines.push_back(current_);
  return lines;
}
