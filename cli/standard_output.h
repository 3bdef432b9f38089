// The end of the converter's output.
#pragma once

#include <cstdio>

namespace humix::cli {

// Flushes out and returns status, or kExitUsage with a message on err when anything written to
// out failed. A write that failed earlier counts too: a terminal is line-buffered, so its lines
// have gone out, or failed, before the final flush, which then has nothing left to report. When
// status is kExitUsage already, nothing more is said.
int FinishOutput(std::FILE* out, int status, std::FILE* err);

}  // namespace humix::cli
