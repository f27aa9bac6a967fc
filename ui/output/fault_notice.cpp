// SPDX-License-Identifier: MIT
#include "ui/output/fault_notice.h"

#include <QCoreApplication>
#include <string>
#include <string_view>
#include <vector>

#include "output/worked_sight.h"
#include "ui/look/texts.h"

namespace {

// The width of the worked sight's title line; the notice keeps within it.
constexpr int kNoticeColumns = 84;

std::vector<std::string> Wrapped(std::string_view text, int columns) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(start, end - start);
    if (!word.empty()) {
      if (!line.empty() && ColumnCount(line) + 1 + ColumnCount(word) > columns) {
        lines.push_back(line);
        line.clear();
      }
      if (!line.empty()) line += ' ';
      line += word;
    }
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

void PrintEntriesNotice(const std::vector<std::string>& reasons, PrintSurface& surface) {
  surface.Clear();
  surface.SetTop(kWorkedSightTopTwips);
  surface.SetFontName(kWorkedSightFont);
  const std::string heading =
      QCoreApplication::translate("FaultNotice", "No worked sight can be made from these entries.").toStdString();
  surface.PrintStatement({TextItem{heading}}, EndLine);
  for (const std::string& reason : reasons) {
    for (const std::string& line : Wrapped(reason, kNoticeColumns)) surface.PrintStatement({TextItem{line}}, EndLine);
  }
}

void PrintFaultNotice(ReductionFault fault, PrintSurface& surface) {
  PrintEntriesNotice({Translated("ReductionFault", FaultReason(fault)).toStdString()}, surface);
}
