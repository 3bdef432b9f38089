// The batch's conversion pipeline: rows read on the calling thread in chunks, converted on
// worker threads, written in input order on a writer thread, with a bounded number of chunks in
// flight so that memory stays constant whatever the input size.
#pragma once

#include <cstdio>

#include "batch/batch_columns.h"
#include "batch/batch_settings.h"
#include "batch/csv_reader.h"
#include "batch/progress.h"

namespace humix::batch {

struct TPipelineOutcome {
  std::size_t BadRows = 0;  // rows with a field that did not read or a wrong number of cells
  int WriteErrno = 0;       // errno of a failed write to out; 0 when every write succeeded
};

// Converts every row that reader gives (after the header) on settings.Jobs threads and writes
// each, as read plus its result cells and (unless settings.ResultTexts) its status, to out, and
// the rows' messages to err; progress is updated as rows are written. Throws
// std::invalid_argument when settings.Jobs is 0. Throws what reader throws, and what a
// conversion thread or the writing thread throws (a probe's failure included), once every
// thread has ended and the rows before the failure, in input order, are written; nothing after
// it is written.
TPipelineOutcome RunPipeline(TCsvReader& reader, const TFieldSources& sources,
                             const TBatchSettings& settings, TProgress& progress, std::FILE* out,
                             std::FILE* err, const TBatchProbes& probes = {});

}  // namespace humix::batch
