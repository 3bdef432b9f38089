// The batch conversion: CSV rows in, the same rows with a result column out.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/field_names.h"

namespace humix::cli {

// Exit statuses of the converter.
inline constexpr int kExitOk = 0;  // a number or "Вне диапазона"; a batch: every row read
inline constexpr int kExitFailed = 1;  // "Ошибка" (single); a batch row that did not read
inline constexpr int kExitUsage = 2;   // bad arguments, or the batch could not run

struct TBatchSettings {
  char Delimiter = ',';
  unsigned Jobs = 1;  // conversion threads
  // The texts of the options given, by TField: they supply the fields that are not columns.
  std::array<std::optional<std::string>, kFieldCount> Options;
  std::string InputPath;   // empty: standard input
  std::string OutputPath;  // empty: standard output
  bool Progress = false;   // rows done on the error stream
};

// Runs the batch: reads the header row, maps the known columns, then converts every row on
// Jobs threads and writes the rows in input order, streaming with bounded memory. Messages go
// to err. Returns kExitOk, kExitFailed when any row was bad, or kExitUsage when the batch could
// not run (a field that neither a column nor an option gives, an unreadable input, malformed
// quoting, a write error).
int RunBatch(const TBatchSettings& settings, std::FILE* err);

}  // namespace humix::cli
