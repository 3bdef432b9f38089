#include "batch/batch_pipeline.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "batch/batch_chunk.h"
#include "batch/csv_writer.h"
#include "batch/uncertainty_columns.h"
#include "calc/searches.h"
#include "conversion/conversion.h"
#include "conversion/prepared_reference.h"
#include "conversion/reference_request.h"
#include "conversion/result_words.h"

namespace humix::batch {
namespace {

constexpr unsigned kChunksPerJob = 4;  // chunks in flight per worker

// The status cell's word of a row that does not read.
constexpr std::string_view kStatusOk = "ok";
constexpr std::string_view kStatusBadRow = "bad-row";

// The rows of a hand-over: few for the classic model's searches with all 1000 steps (about
// 0.1 ms a row), many for rows that convert in microseconds (the reference model's, and the
// classic model's with the searches until settled), whose hand-overs would otherwise make the
// reading thread the limit once it has to share busy cores.
std::size_t RowsPerChunk(const TFieldSources& sources, const TBatchSettings& settings) {
  const bool fastRows = FixedModel(sources) == conversion::TModelKind::mkReference ||
                        settings.StepPolicy == calc::TStepPolicy::spUntilSettled;
  return fastRows ? TChunk::kFastChunkRows : TChunk::kChunkRows;
}

// Converts the rows of a chunk into its output text and messages.
class TRowConverter {
 public:
  TRowConverter(const TFieldSources& sources, const TBatchSettings& settings,
                const TBatchProbes& probes)
      : sources_(sources),
        settings_(settings),
        probes_(probes),
        decimalSeparator_(&settings.DecimalSeparator, 1),
        stepPolicy_(settings.StepPolicy),
        uncertainties_(BatchUncertainties(settings)),
        results_(sources.Results.size()),
        uncertaintyCells_(sources.Results.size()) {
    conversion::TColumnFields fromColumn{};
    for (std::size_t f = 0; f < conversion::kFieldCount; ++f) {
      const int column = sources.Column[f];
      fromColumn[f] = column >= 0;
      // A field that takes its default is not given, which tells it from the same text typed.
      fixedTexts_[f] = column >= 0 ? conversion::GivenText({})
                                   : conversion::TFieldText{sources.Text[f], !sources.Defaulted[f]};
      if (column >= 0) columnFields_.push_back({f, static_cast<std::size_t>(column)});
    }
    // Every row of the reference model: its fixed fields read once per output measure.
    if (FixedModel(sources) == conversion::TModelKind::mkReference) {
      for (std::size_t k = 0; k < sources.Results.size(); ++k) {
        conversion::TFieldTexts texts = fixedTexts_;
        SetResultMeasure(texts, k);
        prepared_.push_back(conversion::TPreparedReference::Prepare(texts, fromColumn));
      }
    }
    texts_ = fixedTexts_;
    if (uncertainties_) {
      for (std::vector<std::string>& cells : uncertaintyCells_) {
        cells.resize(
            UncertaintyColumnNames("", false, *uncertainties_, settings.Uncertainty).size());
      }
    }
  }

  // Converts every row; chunk.Converted follows each whole row, so that what is complete is
  // known when a row throws.
  void Convert(TChunk& chunk) {
    TChunk::TConverted converted;
    for (const TChunk::TRow& row : chunk.Rows) {
      if (probes_.BeforeRow) probes_.BeforeRow(row.Line);
      cells_.clear();
      std::size_t begin = row.FirstCell == 0 ? 0 : chunk.CellEnds[row.FirstCell - 1];
      for (std::size_t i = 0; i < row.CellCount; ++i) {
        std::size_t end = chunk.CellEnds[row.FirstCell + i];
        cells_.emplace_back(chunk.Text.data() + begin, end - begin);
        begin = end;
      }
      for (std::string& result : results_) result.clear();
      for (std::vector<std::string>& cells : uncertaintyCells_) {
        for (std::string& cell : cells) cell.clear();
      }
      status_.clear();
      if (cells_.empty()) {
        // A blank line stays a blank line: nothing to convert, and each input line keeps its
        // line in the output.
        chunk.Output += sources_.LineEnd;
      } else {
        ConvertRecord(row.Line, chunk);
      }
      ++converted.Rows;
      converted.OutputSize = chunk.Output.size();
      converted.MessagesSize = chunk.Messages.size();
      if (status_ == kStatusBadRow) ++converted.BadRows;
      chunk.Converted = converted;
    }
  }

 private:
  // Converts a record with cells into its output row: the header's columns, the results, the
  // status.
  void ConvertRecord(std::size_t line, TChunk& chunk) {
    const std::size_t width = sources_.HeaderWidth;
    if (cells_.size() != width) {
      status_ = kStatusBadRow;
      chunk.Messages += "humix-convert: line " + std::to_string(line);
      if (cells_.size() < width) {
        chunk.Messages += ": " + std::to_string(cells_.size()) + " cells where the header has " +
                          std::to_string(width) + "\n";
      } else {
        // The output row keeps the header's columns, so that its status stays in its column.
        chunk.Messages += ", column " + std::to_string(width + 1) + ": " +
                          std::to_string(cells_.size()) + " cells where the header has " +
                          std::to_string(width) + "; the cells from column " +
                          std::to_string(width + 1) + " on are left out\n";
        cells_.resize(width);
      }
    } else {
      ConvertRow(line, chunk);
    }
    // The cells as read (a short row filled up to the header's width), then the results.
    while (cells_.size() < width) cells_.emplace_back();
    for (std::size_t k = 0; k < results_.size(); ++k) {
      cells_.emplace_back(results_[k]);
      for (const std::string& cell : uncertaintyCells_[k]) cells_.emplace_back(cell);
    }
    if (!settings_.ResultTexts) {
      cells_.emplace_back(status_.empty() ? kStatusOk : std::string_view(status_));
    }
    AppendCsvRecord(chunk.Output, cells_, settings_.Delimiter, sources_.LineEnd);
  }

  // Fills results_ and status_ (empty status_: every output ok) for a row of the header's width.
  void ConvertRow(std::size_t line, TChunk& chunk) {
    // In place: the texts are a few hundred bytes, copied per row they would show.
    conversion::TFieldTexts& texts = texts_;
    texts[kTo] = fixedTexts_[kTo];  // a result column may have named its own
    for (const TColumnField& field : columnFields_) {
      texts[field.Field] = conversion::GivenText(cells_[field.Column]);
    }
    // The uncertainty is the reference model's: a row of the classic model cannot give it, as a
    // single conversion refuses it.
    if (uncertainties_ && !conversion::UsesReferenceModel(texts)) {
      conversion::TConversionResult refused;
      refused.Errors.push_back(
          {conversion::TField::Model, std::string(kUncertaintyNeedsReference)});
      ReportBadRow(line, refused, chunk);
      return;
    }
    for (std::size_t k = 0; k < sources_.Results.size(); ++k) {
      const TResultColumn& column = sources_.Results[k];
      SetResultMeasure(texts, k);
      conversion::TConversionResult result =
          k < prepared_.size() && prepared_[k]
              ? prepared_[k]->Convert(texts, decimalSeparator_)
              : conversion::Convert(texts, decimalSeparator_, stepPolicy_);
      if (!result.Errors.empty()) {  // the same for every output measure
        ReportBadRow(line, result, chunk);
        return;
      }
      if (settings_.ResultTexts || result.IsNumber()) results_[k] = std::move(result.Text);
      // The budget's failure beside the number: its u and U cells stay empty.
      std::string uncertaintyWord;
      if (uncertainties_ && result.IsNumber()) uncertaintyWord = FillUncertaintyCells(texts, k);
      // A number without warnings: no word (most rows).
      if (result.IsNumber() && result.Warnings == 0 && uncertaintyWord.empty()) continue;
      std::string kind = result.IsNumber() && result.Warnings == 0 ? std::string()
                                                                   : conversion::StatusWord(result);
      if (!uncertaintyWord.empty()) kind += (kind.empty() ? "" : "+") + uncertaintyWord;
      // The outputs that gave no number, each named when there are several.
      if (!status_.empty()) status_ += ' ';
      status_ += kind;
      if (sources_.Results.size() > 1) {
        status_ += ':';
        status_ += column.Name;
      }
    }
  }

  // Gives texts the output measure of result column k, when the column names one.
  void SetResultMeasure(conversion::TFieldTexts& texts, std::size_t k) const {
    const TResultColumn& column = sources_.Results[k];
    if (!column.MeasureText.empty()) texts[kTo] = conversion::GivenText(column.MeasureText);
  }

  // The uncertainty cells of result column k, for a row of the reference model; the status word
  // of a budget that failed ("error(uncertainty: REASON)"), empty when it did not.
  std::string FillUncertaintyCells(const conversion::TFieldTexts& texts, std::size_t k) {
    std::vector<conversion::TFieldError> errors;
    const std::optional<conversion::TReferenceRequest> request =
        conversion::ReadReferenceFields(texts, errors);
    if (!request) return {};
    std::string error;
    uncertaintyCells_[k] = UncertaintyCells(*request, *uncertainties_, settings_.Uncertainty,
                                            settings_.DecimalSeparator, error);
    return error.empty() ? std::string() : "error(uncertainty: " + error + ")";
  }

  void ReportBadRow(std::size_t line, const conversion::TConversionResult& result, TChunk& chunk) {
    for (const conversion::TFieldError& error : result.Errors) {
      auto f = static_cast<std::size_t>(error.Field);
      chunk.Messages += "humix-convert: line " + std::to_string(line) + ", ";
      if (sources_.Column[f] >= 0) {
        chunk.Messages += "column " + sources_.ColumnLabel[f];
      } else {
        chunk.Messages += "option --";
        chunk.Messages += conversion::FieldName(error.Field);
      }
      chunk.Messages += ": " + error.Message + "\n";
    }
    status_ = kStatusBadRow;
  }

  const TFieldSources& sources_;
  const TBatchSettings& settings_;
  const TBatchProbes& probes_;
  std::string_view decimalSeparator_;
  calc::TStepPolicy stepPolicy_;
  std::vector<std::string_view> cells_;
  static constexpr std::size_t kTo = static_cast<std::size_t>(conversion::TField::To);
  // The texts of the fields that no column gives (empty for the others), the same every row,
  // and the row's texts: those with the column fields and the output measure set per row.
  conversion::TFieldTexts fixedTexts_;
  conversion::TFieldTexts texts_;
  struct TColumnField {
    std::size_t Field;   // index by conversion::TField
    std::size_t Column;  // its cell in the row
  };
  std::vector<TColumnField> columnFields_;
  // Per result column, for a batch of the reference model only: the fixed fields read once
  // (nothing where a column gives more than numbers, or a fixed field does not read).
  std::vector<std::optional<conversion::TPreparedReference>> prepared_;
  std::optional<uncertainty::TConversionUncertainties> uncertainties_;  // when asked for
  std::vector<std::string> results_;                                    // one per result column
  // The uncertainty columns' cells after each result column (none when not asked for).
  std::vector<std::vector<std::string>> uncertaintyCells_;
  // The row's status cell, empty for "ok" (no copy of it per row); kStatusBadRow for a row that
  // did not read.
  std::string status_;
};

// Reading on the calling thread, converting on the workers, writing in input order on a
// writer thread; at most a fixed number of chunks exist at any time.
//
// A failure stops the batch in input order: a row that throws on a worker, or the writer's own
// failure, ends the output after the rows before it; reading stops, the chunks still in flight
// are only recycled, and Run throws the failure once every thread has ended. A failed write
// likewise ends the output where it failed (the messages of the rows in flight still go out).
class TPipeline {
 public:
  TPipeline(const TFieldSources& sources, const TBatchSettings& settings, TProgress& progress,
            std::FILE* out, std::FILE* err, const TBatchProbes& probes)
      : sources_(sources),
        settings_(settings),
        progress_(progress),
        out_(out),
        err_(err),
        probes_(probes),
        chunkLimit_(settings.Jobs * kChunksPerJob + 2),
        chunkRows_(RowsPerChunk(sources, settings)) {
    if (settings.Jobs == 0) throw std::invalid_argument("the batch needs a conversion thread");
    try {
      for (unsigned i = 0; i < settings.Jobs; ++i) workers_.emplace_back([this] { Work(); });
      writer_ = std::thread([this] { Write(); });
    } catch (...) {
      Finish();  // the threads that did start end before the failure goes on
      throw;
    }
  }

  ~TPipeline() { Finish(); }

  // Reads every row from reader and hands them on; reading stops early when the output has
  // stopped. A failure of the reader, or of a worker or the writer, is passed on after the rows
  // before it are written.
  void Run(TCsvReader& reader) {
    TCsvRecord record;
    TChunk* chunk = TakeFree();
    try {
      while (!stopped_.load() && reader.Next(record)) {
        chunk->Add(record);
        if (chunk->Full(chunkRows_)) {
          chunk->InputBytes = reader.BytesReturned();
          Submit(chunk);
          chunk = TakeFree();
        }
      }
    } catch (...) {
      chunk->InputBytes = reader.BytesReturned();
      Submit(chunk);  // the rows read before the failure are still converted and written
      Finish();
      if (failure_) std::rethrow_exception(failure_);  // an earlier failure goes first
      throw;
    }
    chunk->InputBytes = reader.BytesReturned();
    Submit(chunk);
    Finish();
    if (failure_) std::rethrow_exception(failure_);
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
    if (writer_.joinable()) writer_.join();
    progress_.Finish(rowsWritten_);
  }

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
    TRowConverter converter(sources_, settings_, probes_);
    for (;;) {
      TChunk* chunk;
      {
        std::unique_lock lock(mutex_);
        workAvailable_.wait(lock, [this] { return !todo_.empty() || readingDone_; });
        if (todo_.empty()) return;
        chunk = todo_.front();
        todo_.pop_front();
      }
      // Every chunk is converted, also after a failure: a chunk before the failed one in input
      // order is still written.
      std::exception_ptr failure;
      try {
        converter.Convert(*chunk);
      } catch (...) {
        failure = std::current_exception();
        stopped_.store(true);
      }
      {
        std::lock_guard lock(mutex_);
        chunk->Failure = failure;
        chunk->Done = true;
      }
      chunkDone_.notify_all();
    }
  }

  // Writes the converted part of the chunk and its messages; the failure to pass on when the
  // output ends at this chunk. After a failed write nothing more goes to out, but the messages
  // still go to err.
  std::exception_ptr WriteChunk(TChunk& chunk) {
    try {
      if (probes_.BeforeWrite) probes_.BeforeWrite(chunk.Rows.front().Line);
      const TChunk::TConverted& converted = chunk.Converted;
      if (writeErrno_ == 0 &&
          std::fwrite(chunk.Output.data(), 1, converted.OutputSize, out_) != converted.OutputSize) {
        writeErrno_ = errno != 0 ? errno : EIO;
        stopped_.store(true);
      }
      if (converted.MessagesSize > 0) {
        progress_.Clear();
        std::fwrite(chunk.Messages.data(), 1, converted.MessagesSize, err_);
      }
      rowsWritten_ += converted.Rows;
      badRows_ += converted.BadRows;
      progress_.Update(rowsWritten_, chunk.InputBytes);
      return chunk.Failure;
    } catch (...) {
      return std::current_exception();
    }
  }

  void Write() {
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
      if (failure_ == nullptr) {
        failure_ = WriteChunk(*chunk);
        if (failure_ != nullptr) stopped_.store(true);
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
  TProgress& progress_;
  std::FILE* out_;
  std::FILE* err_;
  const TBatchProbes& probes_;
  const std::size_t chunkLimit_;

  std::mutex mutex_;
  std::condition_variable workAvailable_;  // todo_ has a chunk, or reading is done
  std::condition_variable chunkDone_;      // a chunk was converted, or reading is done
  std::condition_variable chunkFree_;      // free_ has a chunk
  std::vector<std::unique_ptr<TChunk>> chunks_;
  const std::size_t chunkRows_;  // rows per hand-over
  std::vector<TChunk*> free_;
  std::deque<TChunk*> todo_;   // submitted, not yet taken by a worker
  std::deque<TChunk*> order_;  // submitted, not yet written, in input order
  bool readingDone_ = false;

  std::vector<std::thread> workers_;
  std::thread writer_;
  // Reading stops: the output has ended, or a worker failed (the output then ends at it).
  std::atomic<bool> stopped_{false};
  // Writer thread only, then read after the join:
  std::exception_ptr failure_;  // where the output ended, when a failure ended it
  int writeErrno_ = 0;          // errno of the failed write
  std::size_t rowsWritten_ = 0;
  std::size_t badRows_ = 0;
};

}  // namespace

TPipelineOutcome RunPipeline(TCsvReader& reader, const TFieldSources& sources,
                             const TBatchSettings& settings, TProgress& progress, std::FILE* out,
                             std::FILE* err, const TBatchProbes& probes) {
  TPipeline pipeline(sources, settings, progress, out, err, probes);
  pipeline.Run(reader);
  return {pipeline.BadRows(), pipeline.WriteErrno()};
}

}  // namespace humix::batch
