#include "batch/batch_blocks.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "batch/batch_pipeline.h"
#include "batch/csv_reader.h"
#include "batch/progress.h"

namespace humix::batch {
namespace {

// A stream that reads text (which must outlive it), closed at the end.
class TTextInput {
 public:
  explicit TTextInput(std::string_view text)
      : file_(text.empty() ? std::fopen("/dev/null", "rb")
                           : fmemopen(const_cast<char*>(text.data()), text.size(), "rb")) {
    if (file_ == nullptr)
      throw std::runtime_error(std::string("fmemopen: ") + std::strerror(errno));
  }
  ~TTextInput() { std::fclose(file_); }
  TTextInput(const TTextInput&) = delete;
  TTextInput& operator=(const TTextInput&) = delete;
  std::FILE* Get() const { return file_; }

 private:
  std::FILE* file_;
};

// A stream that collects what is written to it, as a text once closed.
class TTextOutput {
 public:
  TTextOutput() : file_(open_memstream(&data_, &size_)) {
    if (file_ == nullptr) {
      throw std::runtime_error(std::string("open_memstream: ") + std::strerror(errno));
    }
  }
  ~TTextOutput() {
    if (file_ != nullptr) std::fclose(file_);
    std::free(data_);
  }
  TTextOutput(const TTextOutput&) = delete;
  TTextOutput& operator=(const TTextOutput&) = delete;
  std::FILE* Get() const { return file_; }
  // Everything written; the stream is closed.
  std::string Take() {
    std::fclose(file_);
    file_ = nullptr;
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

}  // namespace

TBatchBlocks::TBatchBlocks(const TBatchSettings& settings, std::string_view header,
                           std::string& notes)
    : settings_(settings) {
  TTextInput input(header);
  TCsvReader reader(input.Get(), settings_.Delimiter);
  TCsvRecord record;
  std::size_t blankLines = 0;
  if (!ReadHeader(reader, record, blankLines)) throw TBatchError("the input has no header row");
  TTextOutput noteStream;
  sources_ = MapFields(record, settings_, noteStream.Get());
  notes = noteStream.Take();
  headerOutput_ = OutputHeader(record, sources_, settings_, blankLines);
}

TBatchBlocks::TBlock TBatchBlocks::Convert(std::string_view text, std::size_t firstLine,
                                           unsigned jobs) const {
  TBatchSettings settings = settings_;
  settings.Jobs = jobs;
  TTextInput input(text);
  TCsvReader reader(input.Get(), settings.Delimiter, firstLine);
  TTextOutput output;
  TTextOutput messages;
  TProgress progress(TProgressKind::pkNone, messages.Get(), 0);
  const TPipelineOutcome outcome =
      RunPipeline(reader, sources_, settings, progress, output.Get(), messages.Get());
  TBlock block;
  block.Output = output.Take();
  block.Messages = messages.Take();
  block.BadRows = outcome.BadRows;
  return block;
}

}  // namespace humix::batch
