#include "cli/batch.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_columns.h"
#include "cli/batch_pipeline.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "cli/file_identity.h"
#include "cli/output_file.h"
#include "cli/progress.h"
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
  if (file == nullptr) throw TBatchError("cannot open the input file " + Describe(path));
  return TFile(file, true);
}

// A bar for a regular file, whose size is known; a count for a pipe or another stream.
TProgress MakeProgress(const TBatchSettings& settings, std::FILE* input, std::FILE* err) {
  if (!settings.Progress) return TProgress(TProgressKind::pkNone, err, 0);
  struct stat info {};
  if (fstat(fileno(input), &info) == 0 && S_ISREG(info.st_mode)) {
    return TProgress(TProgressKind::pkBar, err, static_cast<std::uintmax_t>(info.st_size));
  }
  return TProgress(TProgressKind::pkCount, err, 0);
}

}  // namespace

int RunBatch(const TBatchSettings& settings, std::FILE* err, const TBatchProbes& probes) {
  try {
    // Checked first: without a thread to convert on, nothing is read or written.
    if (settings.Jobs == 0) throw TBatchError("the batch needs at least one conversion thread");
    TFile input = OpenInput(settings.InputPath);
    const std::optional<TFileIdentity> inputIdentity = FileIdentity(input.Get());
    // Written to standard output, the rows would be read again (--input F >> F): no end.
    if (IsStandardStream(settings.OutputPath) &&
        SameRegularFile(inputIdentity, FileIdentity(stdout))) {
      throw TBatchError("the input " +
                        (IsStandardStream(settings.InputPath)
                             ? std::string("(standard input)")
                             : "file '" + settings.InputPath + "'") +
                        " is the standard output");
    }
    TCsvReader reader(input.Get(), settings.Delimiter);
    TCsvRecord header;
    std::size_t blankLines = 0;
    if (!ReadHeader(reader, header, blankLines)) throw TBatchError("the input has no header row");
    TFieldSources sources = MapFields(header, settings, err);

    TOutputFile output(settings.OutputPath, inputIdentity);
    const std::string headerText = OutputHeader(header, sources, settings, blankLines);
    if (std::fwrite(headerText.data(), 1, headerText.size(), output.Get()) != headerText.size()) {
      throw TBatchError(std::string("cannot write the output: ") + std::strerror(errno));
    }

    TProgress progress = MakeProgress(settings, input.Get(), err);
    TPipelineOutcome outcome =
        RunPipeline(reader, sources, settings, progress, output.Get(), err, probes);
    // A failed write already ended the output; the file is then left as it was.
    if (outcome.WriteErrno == 0) outcome.WriteErrno = output.Commit();
    if (outcome.WriteErrno != 0) {
      throw TBatchError(std::string("cannot write the output: ") +
                        std::strerror(outcome.WriteErrno));
    }
    return outcome.BadRows > 0 ? kExitFailed : kExitOk;
  } catch (const TBatchError& error) {
    std::fprintf(err, "humix-convert: %s\n", error.what());
  } catch (const TCsvError& error) {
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
