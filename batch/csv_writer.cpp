#include "batch/csv_writer.h"

namespace humix::batch {

void AppendCsvCell(std::string& out, std::string_view cell, char delimiter) {
  // One pass over the cell (find_first_of searches the set once per character).
  bool quoted = false;
  for (char c : cell) {
    if (c == delimiter || c == '"' || c == '\r' || c == '\n') {
      quoted = true;
      break;
    }
  }
  if (!quoted) {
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

void AppendCsvRecord(std::string& out, std::span<const std::string_view> cells, char delimiter,
                     std::string_view lineEnd) {
  if (cells.size() == 1 && cells[0].empty()) {
    out.append("\"\"");  // not a blank line, which is a record without cells
    out.append(lineEnd);
    return;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out.push_back(delimiter);
    AppendCsvCell(out, cells[i], delimiter);
  }
  out.append(lineEnd);
}

}  // namespace humix::batch
