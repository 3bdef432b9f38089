// humix-convert: humidity conversions on the command line, one at a time or a CSV batch.
#include <cstdio>

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/single_conversion.h"

int main(int argc, char** argv) {
  humix::TCommandLine commandLine;
  if (auto status = humix::ParseCommandLine(argc, argv, commandLine)) return *status;
  int status = commandLine.Batch
                   ? humix::RunBatch(commandLine.Settings, stderr)
                   : humix::RunSingleConversion(commandLine.Settings.Options, stdout, stderr);
  if (std::fflush(stdout) != 0 && status != humix::kExitUsage) {
    std::fputs("humix-convert: cannot write the output\n", stderr);
    return humix::kExitUsage;
  }
  return status;
}
