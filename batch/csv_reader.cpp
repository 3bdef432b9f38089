#include "batch/csv_reader.h"

#include <cerrno>
#include <cstring>

namespace humix::batch {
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

TLineEnd LineEndOf(int terminator) {
  switch (terminator) {
    case '\n':
      return TLineEnd::leLf;
    case '\r':
      return TLineEnd::leCr;
    default:
      return TLineEnd::leNone;
  }
}

// Another usual delimiter in text, or 0.
char OtherDelimiterIn(std::string_view text, char delimiter) {
  for (char other : kUsualDelimiters) {
    if (other != delimiter && text.find(other) != std::string_view::npos) return other;
  }
  return 0;
}

}  // namespace

std::string_view LineEndText(TLineEnd lineEnd) {
  switch (lineEnd) {
    case TLineEnd::leLf:
      return "\n";
    case TLineEnd::leCrLf:
      return "\r\n";
    case TLineEnd::leCr:
      return "\r";
    case TLineEnd::leNone:
      break;
  }
  return "";
}

std::string DelimiterName(char delimiter) {
  if (delimiter == '\t') return "tab";
  return std::string("'") + delimiter + "'";
}

std::string DelimiterQuestion(char delimiter) {
  return "is the delimiter " + DelimiterName(delimiter) + "? (--delimiter " +
         (delimiter == '\t' ? std::string("$'\\t'") : "'" + std::string(1, delimiter) + "'") + ")";
}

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

std::size_t TCsvReader::RecordLine() const {
  // The line on which the record being parsed begins.
  return cellEnds_.size() > recordFirstCell_ ? recordLine_ : line_;
}

std::size_t TCsvReader::RecordBytes() const {
  const std::size_t start = recordFirstCell_ == 0 ? 0 : cellEnds_[recordFirstCell_ - 1];
  return text_.size() - start;
}

void TCsvReader::AddCell(const char* data, std::size_t size) {
  if (tooLong_) return;
  std::string_view cell(data == nullptr ? "" : data, data == nullptr ? 0 : size);
  if (cellEnds_.size() == recordFirstCell_) recordLine_ = line_;
  if (cellEnds_.size() - recordFirstCell_ == kMaxRecordCells) {
    NoteTooLong("cells", kMaxRecordCells);
    return;
  }
  if (RecordBytes() + cell.size() > kMaxRecordBytes) {
    NoteTooLong("bytes", kMaxRecordBytes);
    return;
  }
  afterCr_ = false;
  if (byteOrderMark_) {
    text_.append(kByteOrderMark);
    byteOrderMark_ = false;
  }
  text_.append(cell);
  cellEnds_.push_back(text_.size());
  line_ += LineEndsIn(cell);
}

void TCsvReader::EndRecord(int terminator) {
  if (tooLong_) return;
  const std::size_t cellCount = cellEnds_.size() - recordFirstCell_;
  if (terminator == '\n' && afterCr_ && cellCount == 0) {
    // The LF of a CR LF: the same line end, which the record before it (still pending: Refill
    // returns no record that a CR ends before the byte after the CR is known) ends with.
    afterCr_ = false;
    if (!pending_.empty()) pending_.back().LineEnd = TLineEnd::leCrLf;
    return;
  }
  const std::size_t line = cellCount > 0 ? recordLine_ : line_;
  if (terminator == '\r' || terminator == '\n') ++line_;
  afterCr_ = terminator == '\r';
  // A blank line is a record without cells, so that every line of the input has its record.
  pending_.push_back({line, recordFirstCell_, cellCount, LineEndOf(terminator)});
  recordFirstCell_ = cellEnds_.size();
}

void TCsvReader::NoteSyntaxError(std::size_t parsed, std::size_t size) {
  finished_ = true;
  error_ = ("line " + std::to_string(RecordLine()) +
            ": malformed quoting (a quote inside an unquoted cell, a character after a "
            "closing quote, or a quoted cell that is never closed)");
  // Where the quoting broke: the byte there, or the cell read up to it, holds another usual
  // delimiter when the file has another delimiter ("a";"b" or a;"b" read with ',').
  const std::string_view cell(reinterpret_cast<const char*>(parser_.entry_buf),
                              parser_.entry_buf == nullptr ? 0 : parser_.entry_pos);
  const char delimiter = static_cast<char>(csv_get_delim(&parser_));
  char other =
      parsed < size ? OtherDelimiterIn(std::string_view(&block_[parsed], 1), delimiter) : 0;
  if (other == 0) other = OtherDelimiterIn(cell, delimiter);
  if (other != 0) error_ += "\nhumix-convert: " + DelimiterQuestion(other);
}

void TCsvReader::NoteTooLong(const char* what, std::size_t limit) {
  tooLong_ = true;
  finished_ = true;
  error_ = "line " + std::to_string(RecordLine()) + ": a record of more than " +
           std::to_string(limit) + " " + what +
           ", the most that a record may hold (is the input a CSV file?)";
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

  // A record that a CR ends waits for the next byte, which may make its line end a CR LF.
  while ((pending_.empty() || afterCr_) && !finished_) {
    std::size_t size = std::fread(block_.data(), 1, block_.size(), input_);
    std::size_t skipped = 0;
    if (bytesRead_ == 0 && std::string_view(block_.data(), size).starts_with(kByteOrderMark)) {
      // Not a part of the first cell for the parser, so that a quoted cell may follow it.
      skipped = kByteOrderMark.size();
      byteOrderMark_ = true;
    }
    bytesRead_ += size;
    const std::size_t parsed = size > skipped ? csv_parse(&parser_, block_.data() + skipped,
                                                          size - skipped, OnCell, OnRecordEnd, this)
                                              : 0;
    if (tooLong_) break;  // the records before it are still returned
    if (parsed != size - skipped) {
      NoteSyntaxError(skipped + parsed, size);  // the records before the fault are returned
      break;
    }
    // A cell that never ends (no delimiter, no line end) stays inside the parser.
    if (RecordBytes() + parser_.entry_pos > kMaxRecordBytes) {
      NoteTooLong("bytes", kMaxRecordBytes);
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
        if (csv_fini(&parser_, OnCell, OnRecordEnd, this) != 0) NoteSyntaxError(size, size);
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
  record.LineEnd = pending.LineEnd;
  record.Cells.clear();
  if (pending.CellCount == 0) ++bytesReturned_;  // a blank line's line end
  std::size_t begin = pending.FirstCell == 0 ? 0 : cellEnds_[pending.FirstCell - 1];
  for (std::size_t i = 0; i < pending.CellCount; ++i) {
    std::size_t end = cellEnds_[pending.FirstCell + i];
    record.Cells.emplace_back(text_.data() + begin, end - begin);
    bytesReturned_ += end - begin + 1;  // the cell and its delimiter or line end
    begin = end;
  }
  return true;
}

}  // namespace humix::batch
