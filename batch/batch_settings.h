// What a batch is asked to do (its options), and the batch's probes for tests.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/uncertainty_options.h"
#include "calc/searches.h"
#include "conversion/field_names.h"

namespace humix::batch {

// The name of the one result column when no --result-column renames it, and of the column that
// says how each row went.
inline constexpr std::string_view kDefaultResultColumn = "result";
inline constexpr std::string_view kStatusColumn = "status";

struct TBatchSettings {
  char Delimiter = ',';
  char DecimalSeparator = '.';  // of the numbers written; "." or ","
  // The searches' steps: until the bracket stops moving, or all 1000 (--exact-steps); the same
  // results either way.
  calc::TStepPolicy StepPolicy = calc::TStepPolicy::spUntilSettled;
  unsigned Jobs = 1;  // conversion threads
  // The texts of the options given, by TField: they supply the fields that are not columns.
  // The text for TField::To may list several output measures, separated by ",".
  std::array<std::optional<std::string>, conversion::kFieldCount> Options;
  // --column FIELD=HEADER: the field read from the header cell of that text, in the order given.
  std::vector<std::pair<conversion::TField, std::string>> ColumnNames;
  std::string ResultColumn = std::string(kDefaultResultColumn);  // the one result column's name
  // The window's texts in the result columns ("Вне диапазона", "Ошибка") and no status column,
  // as the converter wrote them before the status column came.
  bool ResultTexts = false;
  std::string InputPath;   // empty: standard input
  std::string OutputPath;  // empty: standard output
  bool Progress = false;   // progress on the error stream (which is a terminal)
  // The uncertainty asked for: in a batch the columns u and U after each result (and the
  // budget's with Budget), by the reference model.
  TUncertaintyOptions Uncertainty;
};

// Calls into the batch's threads at fixed points, for tests that must make a failure where none
// happens on its own. Each may throw; the batch then ends as for a failure of its own.
struct TBatchProbes {
  std::function<void(std::size_t line)> BeforeRow;    // on a conversion thread, before each row
  std::function<void(std::size_t line)> BeforeWrite;  // on the writing thread, before each run
                                                      // of rows (line: the run's first)
};

}  // namespace humix::batch
