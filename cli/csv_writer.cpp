#include "cli/csv_writer.h"

namespace humix::cli {

void AppendCsvCell(std::string& out, std::string_view cell, char delimiter) {
  const char needsQuotes[] = {delimiter, '"', '\r', '\n'};
  if (cell.find_first_of(std::string_view(needsQuotes, sizeof needsQuotes)) ==
      std::string_view::npos) {
    out.append(cell);
    return;
  }
  out.push_back('"');
  for (char c : cell) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

void AppendCsvRecord(std::string& out, std::span<const std::string_view> cells, char delimiter) {
  if (cells.size() == 1 && cells[0].empty()) {
    out.append("\"\"\n");  // not a blank line, which a reader skips
    return;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out.push_back(delimiter);
    AppendCsvCell(out, cells[i], delimiter);
  }
  out.push_back('\n');
}

}  // namespace humix::cli
