// The batch's header row: which column gives each conversion field, and the fixed texts (from
// the options or the defaults) of the fields that no column gives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "cli/batch.h"
#include "cli/csv_reader.h"
#include "cli/field_names.h"

namespace humix::cli {

// Ends a batch that cannot run; what() is the message.
class TBatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where each field of a row comes from: a column, or a fixed text (an option or the default).
struct TFieldSources {
  std::array<int, kFieldCount> Column;  // -1: not a column
  std::array<std::string, kFieldCount> Text;
  std::size_t HeaderWidth = 0;  // the number of cells of the header row
};

// Maps the header's cells (names in any case, spaces around them and a leading byte order mark
// ignored) to fields and checks every option text. A column comes before an option for the same
// field (a note goes to err). Throws TBatchError for a field that neither a column nor an option
// gives and that has no default, a column named twice, or an option text that does not read.
TFieldSources MapFields(const TCsvRecord& header, const TBatchSettings& settings, std::FILE* err);

}  // namespace humix::cli
