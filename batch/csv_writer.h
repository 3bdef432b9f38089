// Writing CSV cells: a cell is quoted only when it holds the delimiter, a quote, CR or LF, and a
// quote inside a quoted cell is doubled. Records end with "\n" unless told otherwise.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace humix::batch {

// Appends cell to out, quoted where needed.
void AppendCsvCell(std::string& out, std::string_view cell, char delimiter);

// Appends the cells separated by the delimiter and the record's line end.
void AppendCsvRecord(std::string& out, std::span<const std::string_view> cells, char delimiter,
                     std::string_view lineEnd = "\n");

}  // namespace humix::batch
