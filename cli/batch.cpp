#include "cli/batch.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/conversion.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"

namespace humix {
namespace {

constexpr std::size_t kChunkRows = 256;           // rows handed to a worker at a time
constexpr std::size_t kChunkBytes = 1024 * 1024;  // cell bytes that also close a chunk
constexpr unsigned kChunksPerJob = 4;             // chunks in flight per worker
constexpr std::string_view kResultColumn = "result";
constexpr auto kProgressInterval = std::chrono::milliseconds(200);

// Ends a batch that cannot run; what() is the message.
class TBatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where each field of a row comes from: a column, or a fixed text (an option or the default).
struct TFieldSources {
  std::array<int, kFieldCount> Column;  // -1: not a column
  std::array<std::string, kFieldCount> Text;
  std::size_t HeaderWidth = 0;
};

std::string_view HeaderName(std::string_view cell, bool first, std::string& lowered) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (first && cell.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    cell.remove_prefix(kByteOrderMark.size());
  }
  while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
  lowered.assign(cell);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

std::string_view DefaultText(TField field) {
  switch (field) {
    case TField::TIn:
    case TField::TOut:
      return kDefaultTemperatureText;
    case TField::PIn:
    case TField::POut:
      return kDefaultPressureText;
    case TField::PInUnit:
    case TField::POutUnit:
      return kDefaultPressureUnitText;
    case TField::Formula:
      return kDefaultFormulaText;
    case TField::From:
    case TField::Value:
    case TField::To:
      break;
  }
  return {};
}

bool HasDefault(TField field) {
  return !DefaultText(field).empty();
}

TFieldSources MapFields(const TCsvRecord& header, const TBatchSettings& settings, std::FILE* err) {
  TFieldSources sources;
  sources.Column.fill(-1);
  sources.HeaderWidth = header.Cells.size();
  std::string lowered;
  for (std::size_t i = 0; i < header.Cells.size(); ++i) {
    auto field = FieldByName(HeaderName(header.Cells[i], i == 0, lowered));
    if (!field) continue;
    int& column = sources.Column[static_cast<std::size_t>(*field)];
    if (column >= 0) {
      throw TBatchError("the header names the column '" + std::string(FieldName(*field)) +
                        "' twice");
    }
    column = static_cast<int>(i);
  }
  for (std::size_t f = 0; f < kFieldCount; ++f) {
    auto field = static_cast<TField>(f);
    const auto& option = settings.Options[f];
    if (option) {
      std::string message = CheckField(field, *option);
      if (!message.empty()) {
        throw TBatchError("--" + std::string(FieldName(field)) + ": " + message);
      }
      sources.Text[f] = *option;
      if (sources.Column[f] >= 0) {
        std::fprintf(err, "humix-convert: --%s is not used: the input has a column '%s'\n",
                     FieldName(field).data(), FieldName(field).data());
      }
    } else if (sources.Column[f] < 0) {
      if (!HasDefault(field)) {
        throw TBatchError("the header has no column '" + std::string(FieldName(field)) +
                          "' and no option --" + std::string(FieldName(field)) + " gives it");
      }
      sources.Text[f] = DefaultText(field);
    }
  }
  // A fixed pressure in a fixed unit is checked once, not on every row.
  for (auto [pressure, unit] :
       {std::pair{TField::PIn, TField::PInUnit}, std::pair{TField::POut, TField::POutUnit}}) {
    auto p = static_cast<std::size_t>(pressure);
    auto u = static_cast<std::size_t>(unit);
    if (sources.Column[p] >= 0 || sources.Column[u] >= 0) continue;
    std::string message = CheckPressure(sources.Text[p], sources.Text[u]);
    if (!message.empty()) {
      throw TBatchError("--" + std::string(FieldName(pressure)) + ": " + message);
    }
  }
  return sources;
}

// A run of rows: their cells as read, and, once converted, their output text and messages.
struct TChunk {
  struct TRow {
    std::size_t Line;
    std::size_t FirstCell;
    std::size_t CellCount;
  };

  void Clear() {
    Text.clear();
    CellEnds.clear();
    Rows.clear();
    Output.clear();
    Messages.clear();
    BadRows = 0;
    Done = false;
  }

  void Add(const TCsvRecord& record) {
    Rows.push_back({record.Line, CellEnds.size(), record.Cells.size()});
    for (std::string_view cell : record.Cells) {
      Text.append(cell);
      CellEnds.push_back(Text.size());
    }
  }

  bool Full() const { return Rows.size() >= kChunkRows || Text.size() >= kChunkBytes; }

  std::string Text;
  std::vector<std::size_t> CellEnds;
  std::vector<TRow> Rows;
  std::string Output;
  std::string Messages;
  std::size_t BadRows = 0;
  bool Done = false;  // converted; guarded by the pipeline's mutex
};

// Converts the rows of a chunk into its output text and messages.
class TRowConverter {
 public:
  TRowConverter(const TFieldSources& sources, char delimiter)
      : sources_(sources), delimiter_(delimiter) {}

  void Convert(TChunk& chunk) {
    for (const TChunk::TRow& row : chunk.Rows) {
      cells_.clear();
      std::size_t begin = row.FirstCell == 0 ? 0 : chunk.CellEnds[row.FirstCell - 1];
      for (std::size_t i = 0; i < row.CellCount; ++i) {
        std::size_t end = chunk.CellEnds[row.FirstCell + i];
        cells_.emplace_back(chunk.Text.data() + begin, end - begin);
        begin = end;
      }
      std::string result;
      if (cells_.size() != sources_.HeaderWidth) {
        chunk.Messages += "line " + std::to_string(row.Line) + ": " +
                          std::to_string(cells_.size()) + " cells where the header has " +
                          std::to_string(sources_.HeaderWidth) + "\n";
        ++chunk.BadRows;
      } else {
        result = ConvertRow(row.Line, chunk);
      }
      // The cells as read (a short row filled up to the header's width), then the result.
      while (cells_.size() < sources_.HeaderWidth) cells_.emplace_back();
      cells_.emplace_back(result);
      AppendCsvRecord(chunk.Output, cells_, delimiter_);
    }
  }

 private:
  std::string ConvertRow(std::size_t line, TChunk& chunk) {
    TFieldTexts texts;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
      int column = sources_.Column[f];
      texts[f] = column >= 0 ? cells_[static_cast<std::size_t>(column)]
                             : std::string_view(sources_.Text[f]);
    }
    TConversion conversion = humix::Convert(texts);
    if (conversion.Errors.empty()) return std::move(conversion.Result);
    for (const TFieldError& error : conversion.Errors) {
      auto f = static_cast<std::size_t>(error.Field);
      chunk.Messages += "line " + std::to_string(line) + ", ";
      chunk.Messages += sources_.Column[f] >= 0 ? "column " : "option --";
      chunk.Messages += FieldName(error.Field);
      chunk.Messages += ": " + error.Message + "\n";
    }
    ++chunk.BadRows;
    return {};
  }

  const TFieldSources& sources_;
  char delimiter_;
  std::vector<std::string_view> cells_;
};

// Reading on the calling thread, converting on the workers, writing in input order on a
// writer thread; at most a fixed number of chunks exist at any time.
class TPipeline {
 public:
  TPipeline(const TFieldSources& sources, const TBatchSettings& settings, std::FILE* out,
            std::FILE* err)
      : sources_(sources),
        settings_(settings),
        out_(out),
        err_(err),
        chunkLimit_(settings.Jobs * kChunksPerJob + 2) {
    for (unsigned i = 0; i < settings.Jobs; ++i) workers_.emplace_back([this] { Work(); });
    writer_ = std::thread([this] { Write(); });
  }

  ~TPipeline() { Finish(); }

  // Reads every row from reader and hands them on; reading stops early when writing failed.
  // A failure of the reader is passed on after the rows read before it are written.
  void Run(TCsvReader& reader) {
    TCsvRecord record;
    TChunk* chunk = TakeFree();
    try {
      while (!writeFailed_.load() && reader.Next(record)) {
        chunk->Add(record);
        if (chunk->Full()) {
          Submit(chunk);
          chunk = TakeFree();
        }
      }
    } catch (...) {
      Submit(chunk);  // the rows read before the failure are still converted and written
      Finish();
      throw;
    }
    Submit(chunk);
    Finish();
  }

  void Finish() {
    {
      std::lock_guard lock(mutex_);
      if (readingDone_) return;
      readingDone_ = true;
    }
    workAvailable_.notify_all();
    chunkDone_.notify_all();
    for (auto& worker : workers_) worker.join();
    writer_.join();
    if (settings_.Progress) std::fprintf(err_, "\r%zu rows\n", rowsWritten_);
  }

  bool WriteFailed() const { return writeFailed_.load(); }
  int WriteErrno() const { return writeErrno_; }
  std::size_t BadRows() const { return badRows_; }

 private:
  TChunk* TakeFree() {
    std::unique_lock lock(mutex_);
    if (free_.empty() && chunks_.size() < chunkLimit_) {
      chunks_.push_back(std::make_unique<TChunk>());
      return chunks_.back().get();
    }
    chunkFree_.wait(lock, [this] { return !free_.empty(); });
    TChunk* chunk = free_.back();
    free_.pop_back();
    return chunk;
  }

  void Submit(TChunk* chunk) {
    {
      std::lock_guard lock(mutex_);
      if (chunk->Rows.empty()) {
        free_.push_back(chunk);
        return;
      }
      todo_.push_back(chunk);
      order_.push_back(chunk);
    }
    workAvailable_.notify_one();
  }

  void Work() {
    TRowConverter converter(sources_, settings_.Delimiter);
    for (;;) {
      TChunk* chunk;
      {
        std::unique_lock lock(mutex_);
        workAvailable_.wait(lock, [this] { return !todo_.empty() || readingDone_; });
        if (todo_.empty()) return;
        chunk = todo_.front();
        todo_.pop_front();
      }
      converter.Convert(*chunk);
      {
        std::lock_guard lock(mutex_);
        chunk->Done = true;
      }
      chunkDone_.notify_all();
    }
  }

  void Write() {
    auto lastProgress = std::chrono::steady_clock::now();
    for (;;) {
      TChunk* chunk;
      {
        std::unique_lock lock(mutex_);
        chunkDone_.wait(lock, [this] {
          return (!order_.empty() && order_.front()->Done) || (readingDone_ && order_.empty());
        });
        if (order_.empty()) return;
        chunk = order_.front();
        order_.pop_front();
      }
      if (!writeFailed_.load() && std::fwrite(chunk->Output.data(), 1, chunk->Output.size(),
                                              out_) != chunk->Output.size()) {
        writeErrno_ = errno;
        writeFailed_.store(true);
      }
      if (!chunk->Messages.empty()) {
        if (settings_.Progress) std::fputs("\r\033[K", err_);
        std::fwrite(chunk->Messages.data(), 1, chunk->Messages.size(), err_);
      }
      rowsWritten_ += chunk->Rows.size();
      badRows_ += chunk->BadRows;
      auto now = std::chrono::steady_clock::now();
      if (settings_.Progress && now - lastProgress >= kProgressInterval) {
        std::fprintf(err_, "\r%zu rows", rowsWritten_);
        std::fflush(err_);
        lastProgress = now;
      }
      chunk->Clear();
      {
        std::lock_guard lock(mutex_);
        free_.push_back(chunk);
      }
      chunkFree_.notify_one();
    }
  }

  const TFieldSources& sources_;
  const TBatchSettings& settings_;
  std::FILE* out_;
  std::FILE* err_;
  const std::size_t chunkLimit_;

  std::mutex mutex_;
  std::condition_variable workAvailable_;  // todo_ has a chunk, or reading is done
  std::condition_variable chunkDone_;      // a chunk was converted, or reading is done
  std::condition_variable chunkFree_;      // free_ has a chunk
  std::vector<std::unique_ptr<TChunk>> chunks_;
  std::vector<TChunk*> free_;
  std::deque<TChunk*> todo_;   // submitted, not yet taken by a worker
  std::deque<TChunk*> order_;  // submitted, not yet written, in input order
  bool readingDone_ = false;

  std::vector<std::thread> workers_;
  std::thread writer_;
  std::atomic<bool> writeFailed_{false};
  int writeErrno_ = 0;           // errno of the failed write; read after the join
  std::size_t rowsWritten_ = 0;  // writer thread only, then read after the join
  std::size_t badRows_ = 0;      // likewise
};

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
    bool written =
        std::fwrite(headerText.data(), 1, headerText.size(), output.Get()) == headerText.size();
    int writeErrno = written ? 0 : errno;

    TPipeline pipeline(sources, settings, output.Get(), err);
    if (written) pipeline.Run(reader);
    pipeline.Finish();
    if (written && pipeline.WriteFailed()) {
      written = false;
      writeErrno = pipeline.WriteErrno();
    }
    errno = 0;
    if (!output.Close() && written) {
      written = false;
      writeErrno = errno;
    }
    if (!written) {
      throw TBatchError(std::string("cannot write the output: ") + std::strerror(writeErrno));
    }
    return pipeline.BadRows() > 0 ? kExitFailed : kExitOk;
  } catch (const TBatchError& error) {
    std::fprintf(err, "humix-convert: %s\n", error.what());
  } catch (const TCsvError& error) {
    std::fprintf(err, "humix-convert: %s\n", error.what());
  }
  return kExitUsage;
}

}  // namespace humix
