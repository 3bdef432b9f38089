#include "cli/standard_output.h"

#include "batch/batch_settings.h"
#include "cli/exit_status.h"

namespace humix::cli {

int FinishOutput(std::FILE* out, int status, std::FILE* err) {
  // Both: the flush's own failure, and the error mark that an earlier failed write has left.
  const bool written = std::fflush(out) == 0 && std::ferror(out) == 0;
  if (written || status == kExitUsage) return status;
  std::fputs("humix-convert: cannot write the output\n", err);
  return kExitUsage;
}

}  // namespace humix::cli
