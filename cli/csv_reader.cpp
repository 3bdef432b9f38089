#include "cli/csv_reader.h"

#include <cerrno>
#include <cstring>

namespace humix::cli {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;  // bytes read from the input at a time

// No character is trimmed from a cell: spaces and tabs belong to it.
int NoSpace(unsigned char) {
  return 0;
}

// Line ends inside a quoted cell: LF, CR LF or a lone CR each end one line.
std::size_t LineEndsIn(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++count;
    }
  }
  return count;
}

}  // namespace

TCsvReader::TCsvReader(std::FILE* input, char delimiter, std::size_t firstLine)
    : input_(input), block_(kBlockSize), line_(firstLine), recordLine_(firstLine) {
  // Strict quoting, every unquoted line end reported (to count lines), and an unterminated
  // quoted cell at the end of the input is an error.
  if (csv_init(&parser_, CSV_STRICT | CSV_REPALL_NL | CSV_STRICT_FINI) != 0) {
    throw TCsvError("cannot set up the CSV parser");
  }
  csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
  csv_set_space_func(&parser_, NoSpace);
}

TCsvReader::~TCsvReader() {
  csv_free(&parser_);
}

void TCsvReader::OnCell(void* data, std::size_t size, void* self) {
  static_cast<TCsvReader*>(self)->AddCell(static_cast<const char*>(data), size);
}

void TCsvReader::OnRecordEnd(int terminator, void* self) {
  static_cast<TCsvReader*>(self)->EndRecord(terminator);
}

void TCsvReader::AddCell(const char* data, std::size_t size) {
  std::string_view cell(data == nullptr ? "" : data, data == nullptr ? 0 : size);
  if (cellEnds_.size() == recordFirstCell_) recordLine_ = line_;
  afterCr_ = false;
  text_.append(cell);
  cellEnds_.push_back(text_.size());
  line_ += LineEndsIn(cell);
}

void TCsvReader::EndRecord(int terminator) {
  std::size_t cellCount = cellEnds_.size() - recordFirstCell_;
  if (terminator == '\r') {
    ++line_;
  } else if (terminator == '\n' && !(afterCr_ && cellCount == 0)) {
    ++line_;  // a LF right after a CR ends the same line
  }
  afterCr_ = terminator == '\r';
  if (cellCount > 0) pending_.push_back({recordLine_, recordFirstCell_, cellCount});
  recordFirstCell_ = cellEnds_.size();
}

void TCsvReader::NoteSyntaxError() {
  // The line on which the record with the fault begins.
  std::size_t line = cellEnds_.size() > recordFirstCell_ ? recordLine_ : line_;
  finished_ = true;
  error_ = ("line " + std::to_string(line) +
            ": malformed quoting (a quote inside an unquoted cell, a character after a "
            "closing quote, or a quoted cell that is never closed)");
}

void TCsvReader::Refill() {
  // Drop the records already returned; keep the cells of the record being parsed.
  std::size_t keepFrom = recordFirstCell_ == 0 ? 0 : cellEnds_[recordFirstCell_ - 1];
  text_.erase(0, keepFrom);
  cellEnds_.erase(cellEnds_.begin(),
                  cellEnds_.begin() + static_cast<std::ptrdiff_t>(recordFirstCell_));
  for (auto& end : cellEnds_) end -= keepFrom;
  recordFirstCell_ = 0;
  pending_.clear();
  nextPending_ = 0;

  while (pending_.empty() && !finished_) {
    std::size_t size = std::fread(block_.data(), 1, block_.size(), input_);
    bytesRead_ += size;
    if (size > 0 && csv_parse(&parser_, block_.data(), size, OnCell, OnRecordEnd, this) != size) {
      NoteSyntaxError();  // the records before the fault are still returned
      break;
    }
    if (size < block_.size()) {
      if (std::ferror(input_)) {
        finished_ = true;
        error_ = std::string("cannot read the input: ") + std::strerror(errno);
        break;
      }
      if (std::feof(input_)) {
        finished_ = true;
        if (csv_fini(&parser_, OnCell, OnRecordEnd, this) != 0) NoteSyntaxError();
      }
    }
  }
}

bool TCsvReader::Next(TCsvRecord& record) {
  if (nextPending_ == pending_.size()) Refill();
  if (nextPending_ == pending_.size()) {
    if (!error_.empty()) throw TCsvError(error_);
    return false;
  }
  const TPendingRecord& pending = pending_[nextPending_++];
  record.Line = pending.Line;
  record.Cells.clear();
  std::size_t begin = pending.FirstCell == 0 ? 0 : cellEnds_[pending.FirstCell - 1];
  for (std::size_t i = 0; i < pending.CellCount; ++i) {
    std::size_t end = cellEnds_[pending.FirstCell + i];
    record.Cells.emplace_back(text_.data() + begin, end - begin);
    bytesReturned_ += end - begin + 1;  // the cell and its delimiter or line end
    begin = end;
  }
  return true;
}

}  // namespace humix::cli
