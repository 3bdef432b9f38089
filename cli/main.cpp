// humix-convert: humidity conversions on the command line, one at a time or a CSV batch.
#include <cstdio>

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/single_conversion.h"
#include "cli/standard_output.h"

int main(int argc, char** argv) {
  humix::cli::TCommandLine commandLine;
  if (auto status = humix::cli::ParseCommandLine(argc, argv, commandLine)) return *status;
  int status = commandLine.Batch
                   ? humix::cli::RunBatch(commandLine.Settings, stderr)
                   : humix::cli::RunSingleConversion(commandLine.Settings.Options,
                                                     commandLine.Settings.DecimalSeparator, stdout,
                                                     stderr, commandLine.Settings.StepPolicy);
  return humix::cli::FinishOutput(stdout, status, stderr);
}
