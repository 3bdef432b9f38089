// The converter's command line: a single conversion, or --batch.
#pragma once

#include <optional>
#include <string_view>

#include "batch/batch_settings.h"
#include "cli/exit_status.h"

namespace humix::cli {

struct TCommandLine {
  bool Batch = false;
  // The fields given as options (the texts as typed), delimiter, jobs and files of a batch;
  // the decimal separator of the results also for a single conversion.
  batch::TBatchSettings Settings;
};

// Parses argv into commandLine. Returns an exit status when the program is to end at once:
// kExitOk after --help or --version (written to standard output), kExitUsage after a usage
// error (the message on standard error). Returns nothing when the command line is usable.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, TCommandLine& commandLine);

}  // namespace humix::cli
