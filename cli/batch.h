// The batch conversion: CSV rows in, the same rows with result columns and a status column out.
#pragma once

#include <cstdio>

#include "batch/batch_settings.h"
#include "cli/exit_status.h"

namespace humix::cli {

// Runs the batch: reads the header row, maps the columns, then converts every row on Jobs
// threads and writes the rows in input order, streaming with bounded memory. Messages go to
// err, each beginning with "humix-convert: "; a field that takes its default for every row is
// named there once. Returns kExitOk, kExitFailed when any row was bad, or kExitUsage when the
// batch could not run or stopped: no conversion thread (Jobs 0), a field that neither a column
// nor an option gives, an unreadable input, malformed quoting, a write error, or any other
// failure on any of its threads (memory exhausted, say), an input that is the same file as
// the output (standard output included: --input F >> F would read its own rows for ever).
// The output file is replaced only when the batch has finished (TOutputFile): a batch that
// stops leaves it as it was. On standard output, a device or a pipe, a batch that stops keeps
// the rows written before the failure and writes none after it.
int RunBatch(const batch::TBatchSettings& settings, std::FILE* err,
             const batch::TBatchProbes& probes = {});

}  // namespace humix::cli
