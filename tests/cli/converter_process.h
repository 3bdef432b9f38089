// Runs humix-convert as a process with a given standard input and captures what it writes.
#pragma once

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

 private:
  std::string path_;
};

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& text);

// Checks a run: its status and standard output, and that standard error holds each of errHas
// (or nothing, when errHas is empty).
void ExpectRun(const TProcessResult& result, int status, const std::string& out,
               const std::vector<std::string>& errHas);

// err without the lines that name a field taking its default for every row
// ("humix-convert: t-in: no column and no option, 20 °C for every row").
std::string WithoutDefaultNotes(const std::string& err);

// Runs the converter with args (without the program name), input on its standard input.
TProcessResult RunConverter(const std::vector<std::string>& args, const std::string& input = "");

}  // namespace humix::cli
