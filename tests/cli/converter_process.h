// Runs humix-convert as a process with a given standard input and captures what it writes.
#pragma once

#include <sys/types.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace humix::cli {

struct TProcessResult {
  int Status = -1;  // the exit status; -1 when the process did not exit normally
  std::string Out;  // standard output
  std::string Err;  // standard error
};

// A scratch folder, removed with everything in it at destruction.
class TScratchDir {
 public:
  TScratchDir();
  ~TScratchDir();
  TScratchDir(const TScratchDir&) = delete;
  TScratchDir& operator=(const TScratchDir&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // The names of the files in it, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& text);

// Checks a run: its status and standard output, and that standard error holds each of errHas
// (or nothing, when errHas is empty).
void ExpectRun(const TProcessResult& result, int status, const std::string& out,
               const std::vector<std::string>& errHas);

// err without the line that names the fields taking their defaults for every row
// ("humix-convert: defaults: t-in = 20 °C, t-out = t-in, ...").
std::string WithoutDefaultNotes(const std::string& err);

// Where the converter's standard output goes.
enum class TStdout {
  File,        // a file, read back into TProcessResult::Out
  FullDevice,  // /dev/full, which refuses every write
  Closed,      // no standard output at all
};

// Runs the converter with args (without the program name), input on its standard input. On
// Windows TStdout::FullDevice has no device to write to and skips the calling test.
TProcessResult RunConverter(const std::vector<std::string>& args, const std::string& input = "",
                            TStdout output = TStdout::File);

#ifndef _WIN32
// Starts the converter with args (without the program name) on the given standard input,
// output and error descriptors (output -1: closed), and returns at once with its process id.
// SIGHUP, SIGINT, SIGPIPE and SIGTERM take their default actions in it, whatever the caller's.
// POSIX only (the signal tests).
pid_t StartConverter(const std::vector<std::string>& args, int in, int out, int err);

// Waits for the process to end; its wait status (WIFEXITED, WTERMSIG, ...).
int WaitForProcess(pid_t pid);
#endif

// One batch run of a table: the arguments besides --batch, standard input, and what it gives.
// Standard error is compared without the notes of defaulted fields (WithoutDefaultNotes).
struct TBatchRow {
  const char* Name;
  std::vector<std::string> Args;  // besides --batch
  std::string In;
  std::string Out;
  int Status;
  std::vector<std::string> ErrHas;  // texts that standard error holds; none: it is empty
};

inline void PrintTo(const TBatchRow& row, std::ostream* out) {
  *out << row.Name;
}

// Tables of batch runs instantiate this fixture (its one test is in batch_test.cpp).
class BatchConversion : public ::testing::TestWithParam<TBatchRow> {};

}  // namespace humix::cli
