#include "cli/batch.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_columns.h"
#include "cli/batch_pipeline.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"

namespace humix::cli {
namespace {

constexpr std::string_view kResultColumn = "result";

// A file opened for the batch, closed at the end unless it is a standard stream.
class TFile {
 public:
  TFile(std::FILE* file, bool owned) : file_(file), owned_(owned) {}
  ~TFile() {
    if (owned_ && file_ != nullptr) std::fclose(file_);
  }
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;
  std::FILE* Get() const { return file_; }
  // Flushes and, when owned, closes; false on a write error.
  bool Close() {
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    if (owned_) {
      ok = std::fclose(file_) == 0 && ok;
      file_ = nullptr;
    }
    return ok;
  }

 private:
  std::FILE* file_;
  bool owned_;
};

std::string Describe(const std::string& path) {
  return "'" + path + "': " + std::strerror(errno);
}

TFile OpenInput(const std::string& path) {
  if (path.empty()) return TFile(stdin, false);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw TBatchError("cannot open the input file " + Describe(path));
  return TFile(file, true);
}

TFile OpenOutput(const std::string& path, std::FILE* input) {
  if (path.empty()) return TFile(stdout, false);
  struct stat inputStat {};
  struct stat outputStat {};
  if (fstat(fileno(input), &inputStat) == 0 && stat(path.c_str(), &outputStat) == 0 &&
      S_ISREG(inputStat.st_mode) && inputStat.st_dev == outputStat.st_dev &&
      inputStat.st_ino == outputStat.st_ino) {
    throw TBatchError("the output file '" + path + "' is the input file");
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw TBatchError("cannot open the output file " + Describe(path));
  return TFile(file, true);
}

}  // namespace

int RunBatch(const TBatchSettings& settings, std::FILE* err) {
  try {
    TFile input = OpenInput(settings.InputPath);
    TCsvReader reader(input.Get(), settings.Delimiter);
    TCsvRecord header;
    if (!reader.Next(header)) throw TBatchError("the input has no header row");
    TFieldSources sources = MapFields(header, settings, err);

    TFile output = OpenOutput(settings.OutputPath, input.Get());
    std::string headerText;
    std::vector<std::string_view> headerCells = header.Cells;
    headerCells.push_back(kResultColumn);
    AppendCsvRecord(headerText, headerCells, settings.Delimiter);
    if (std::fwrite(headerText.data(), 1, headerText.size(), output.Get()) != headerText.size()) {
      throw TBatchError(std::string("cannot write the output: ") + std::strerror(errno));
    }

    TPipelineOutcome outcome = RunPipeline(reader, sources, settings, output.Get(), err);
    errno = 0;
    if (outcome.WriteErrno == 0 && !output.Close()) outcome.WriteErrno = errno != 0 ? errno : EIO;
    if (outcome.WriteErrno != 0) {
      throw TBatchError(std::string("cannot write the output: ") +
                        std::strerror(outcome.WriteErrno));
    }
    return outcome.BadRows > 0 ? kExitFailed : kExitOk;
  } catch (const TBatchError& error) {
    std::fprintf(err, "humix-convert: %s\n", error.what());
  } catch (const TCsvError& error) {
    std::fprintf(err, "humix-convert: %s\n", error.what());
  }
  return kExitUsage;
}

}  // namespace humix::cli
