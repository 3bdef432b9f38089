// humix-convert: humidity conversions on the command line, one at a time or a CSV batch.
#include <cstdio>

#include "calc/parse_decimal.h"
#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/single_conversion.h"
#include "cli/standard_output.h"
#include "platform/console.h"

int main(int argc, char** argv) {
  humix::platform::PrepareStandardStreams();
  try {
    humix::calc::PrepareNumberLocale();
  } catch (const humix::calc::TNumberLocaleError& error) {
    std::fprintf(stderr, "humix-convert: %s\n", error.what());
    return humix::cli::kExitUsage;  // the program cannot run, as for a usage error
  }
  humix::cli::TCommandLine commandLine;
  if (auto status = humix::cli::ParseCommandLine(argc, argv, commandLine)) {
    // --help, --version and --list-formulas succeed only when what they print was written.
    return humix::cli::FinishOutput(stdout, *status, stderr);
  }
  int status = commandLine.Batch
                   ? humix::cli::RunBatch(commandLine.Settings, stderr)
                   : humix::cli::RunSingleConversion(
                         commandLine.Settings.Options, commandLine.Settings.DecimalSeparator,
                         stdout, stderr, commandLine.Settings.StepPolicy,
                         commandLine.Settings.Uncertainty, commandLine.Settings.ResultTexts);
  return humix::cli::FinishOutput(stdout, status, stderr);
}
