// The converter's command line: a single conversion, or --batch.
#pragma once

#include <optional>
#include <string_view>

#include "cli/batch.h"

namespace humix::cli {

struct TCommandLine {
  bool Batch = false;
  // The fields given as options (the texts as typed), delimiter, jobs and files of a batch;
  // the decimal separator of the results also for a single conversion.
  TBatchSettings Settings;
};

// The groups of options in the help, in this order. An option joins one with
// `->group(std::string(kModelGroup))`; the help lists each group's options in the order added.
inline constexpr std::string_view kSingleGroup =
    "Single conversion (in a batch: the fields that no column gives)";
inline constexpr std::string_view kBatchGroup = "Batch conversion (with --batch)";
inline constexpr std::string_view kModelGroup = "Model";
inline constexpr std::string_view kUncertaintyGroup = "Uncertainty (with --model reference)";
inline constexpr std::string_view kOtherGroup = "Other";

// The widest help line, in characters.
inline constexpr std::size_t kHelpWidth = 80;

// Parses argv into commandLine. Returns an exit status when the program is to end at once:
// kExitOk after --help or --version (written to standard output), kExitUsage after a usage
// error (the message on standard error). Returns nothing when the command line is usable.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, TCommandLine& commandLine);

}  // namespace humix::cli
