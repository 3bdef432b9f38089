// The batch's header row: which column gives each conversion field, the fixed texts (from the
// options or the defaults) of the fields that no column gives, and the result columns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch/batch_settings.h"
#include "batch/csv_reader.h"
#include "conversion/field_names.h"

namespace humix::batch {

// Ends a batch that cannot run; what() is the message (lines after the first begin with
// "humix-convert: " too).
class TBatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One result column: the output measure's text (empty when a column gives the output measure)
// and the column's name.
struct TResultColumn {
  std::string MeasureText;
  std::string Name;
};

// Where each field of a row comes from: a column, or a fixed text (an option or the default).
struct TFieldSources {
  std::array<int, conversion::kFieldCount> Column;  // -1: not a column
  std::array<std::string, conversion::kFieldCount> Text;
  // True for a field that takes its default (DefaultFieldText) for every row.
  std::array<bool, conversion::kFieldCount> Defaulted{};
  // How messages name each field's column: "value", or "'RH, %' (value)" for --column's cells.
  std::array<std::string, conversion::kFieldCount> ColumnLabel;
  std::size_t HeaderWidth = 0;      // the number of cells of the header row
  std::string_view LineEnd = "\n";  // of every output record: "\r\n" after a header in CR LF
  // One per output measure of --to, in the order given; a single one named settings.ResultColumn
  // when --to gives one measure or a column gives the output measure.
  std::vector<TResultColumn> Results;
};

// Maps the header's cells to fields: first the cells that --column names (the text as given,
// spaces around a cell and a leading byte order mark ignored), then the cells that are field
// names (in any case, likewise trimmed). Checks every option text. A column comes before an
// option for the same field (a note goes to err), and every field that neither a column nor an
// option gives is named on err with the default that it takes for every row. Throws TBatchError
// for a field that neither a column nor an option gives and that has no default, a header cell
// of --column that the header does not hold (the message shows the header's cells as read and
// the delimiter), a field with two columns, an option text that does not read, an output
// measure named twice, or --result-column with several output measures.
// The model of every row when no column gives it; nothing when a column does.
std::optional<conversion::TModelKind> FixedModel(const TFieldSources& sources);

TFieldSources MapFields(const TCsvRecord& header, const TBatchSettings& settings, std::FILE* err);

// The names of the columns that the batch adds after the input's: each result column with its
// uncertainty columns after it, then the status column unless settings.ResultTexts.
std::vector<std::string> AddedColumnNames(const TFieldSources& sources,
                                          const TBatchSettings& settings);

// Reads the header: the first record with cells. Returns false when the input has none; counts
// the blank lines before it in blankLines.
bool ReadHeader(TCsvReader& reader, TCsvRecord& header, std::size_t& blankLines);

// The output's header row, with its line end: a line end for each of the blankLines blank lines
// before the header, so that every input line keeps its number, a byte order mark when the header's
// first cell begins with one, then the header's cells, each result column's name with its
// uncertainty columns after it, and the status column unless settings.ResultTexts.
std::string OutputHeader(const TCsvRecord& header, const TFieldSources& sources,
                         const TBatchSettings& settings, std::size_t blankLines);

}  // namespace humix::batch
