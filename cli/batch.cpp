#include "cli/batch.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_columns.h"
#include "batch/batch_pipeline.h"
#include "batch/csv_reader.h"
#include "batch/csv_writer.h"
#include "batch/progress.h"
#include "batch/uncertainty_columns.h"
#include "cli/file_identity.h"
#include "cli/output_file.h"
#include "cli/uncertain_conversion.h"

namespace humix::cli {
namespace {

// The input file, closed at the end unless it is standard input.
class TFile {
 public:
  TFile(std::FILE* file, bool owned) : file_(file), owned_(owned) {}
  ~TFile() {
    if (owned_ && file_ != nullptr) std::fclose(file_);
  }
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;
  std::FILE* Get() const { return file_; }

 private:
  std::FILE* file_;
  bool owned_;
};

std::string Describe(const std::string& path) {
  return "'" + path + "': " + std::strerror(errno);
}

TFile OpenInput(const std::string& path) {
  if (IsStandardStream(path)) return TFile(stdin, false);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  // A folder opens on Linux and then does not read; Windows refuses to open it: the same message.
  std::error_code ignored;
  if (file == nullptr && std::filesystem::is_directory(path, ignored)) {
    throw batch::TBatchError(std::string("cannot read the input: ") + std::strerror(EISDIR));
  }
  if (file == nullptr) throw batch::TBatchError("cannot open the input file " + Describe(path));
  return TFile(file, true);
}

// A bar for a regular file, whose size is known; a count for a pipe or another stream.
batch::TProgress MakeProgress(const batch::TBatchSettings& settings, std::FILE* input,
                              std::FILE* err) {
  if (!settings.Progress) return batch::TProgress(batch::TProgressKind::pkNone, err, 0);
  struct stat info {};
  if (fstat(fileno(input), &info) == 0 && S_ISREG(info.st_mode)) {
    return batch::TProgress(batch::TProgressKind::pkBar, err,
                            static_cast<std::uintmax_t>(info.st_size));
  }
  return batch::TProgress(batch::TProgressKind::pkCount, err, 0);
}

}  // namespace

int RunBatch(const batch::TBatchSettings& settings, std::FILE* err,
             const batch::TBatchProbes& probes) {
  try {
    // Checked first: without a thread to convert on, nothing is read or written.
    if (settings.Jobs == 0)
      throw batch::TBatchError("the batch needs at least one conversion thread");
    TFile input = OpenInput(settings.InputPath);
    const std::optional<TFileIdentity> inputIdentity = FileIdentity(input.Get());
    // Written to standard output, the rows would be read again (--input F >> F): no end.
    if (IsStandardStream(settings.OutputPath) &&
        SameRegularFile(inputIdentity, FileIdentity(stdout))) {
      throw batch::TBatchError("the input " +
                               (IsStandardStream(settings.InputPath)
                                    ? std::string("(standard input)")
                                    : "file '" + settings.InputPath + "'") +
                               " is the standard output");
    }
    batch::TCsvReader reader(input.Get(), settings.Delimiter);
    batch::TCsvRecord header;
    std::size_t blankLines = 0;
    if (!batch::ReadHeader(reader, header, blankLines)) {
      throw batch::TBatchError("the input has no header row");
    }
    batch::TFieldSources sources = batch::MapFields(header, settings, err);

    TOutputFile output(settings.OutputPath, inputIdentity);
    const std::string headerText = batch::OutputHeader(header, sources, settings, blankLines);
    if (std::fwrite(headerText.data(), 1, headerText.size(), output.Get()) != headerText.size()) {
      throw batch::TBatchError(std::string("cannot write the output: ") + std::strerror(errno));
    }

    batch::TProgress progress = MakeProgress(settings, input.Get(), err);
    batch::TPipelineOutcome outcome =
        batch::RunPipeline(reader, sources, settings, progress, output.Get(), err, probes);
    // A failed write already ended the output; the file is then left as it was.
    if (outcome.WriteErrno == 0) outcome.WriteErrno = output.Commit();
    if (outcome.WriteErrno != 0) {
      throw batch::TBatchError(std::string("cannot write the output: ") +
                               std::strerror(outcome.WriteErrno));
    }
    return outcome.BadRows > 0 ? kExitFailed : kExitOk;
  } catch (const batch::TBatchError& error) {
    std::fprintf(err, "humix-convert: %s\n", error.what());
  } catch (const batch::TCsvError& error) {
    std::fprintf(err, "humix-convert: %s\n", error.what());
  } catch (const std::exception& error) {
    // Any other failure on any thread (memory exhausted, say): the rows before it are written.
    std::fprintf(err, "humix-convert: the batch stopped: %s\n", error.what());
  } catch (...) {
    std::fprintf(err, "humix-convert: the batch stopped: an unknown failure\n");
  }
  return kExitUsage;
}

}  // namespace humix::cli
