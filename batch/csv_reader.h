// A streaming reader of RFC 4180 CSV: quoted cells may hold the delimiter, quotes ("" inside a
// quoted cell) and line breaks. Spaces belong to the cells; a blank line is a record without
// cells. A UTF-8 byte order mark at the start stays at the start of the first cell, also of a
// quoted one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <csv.h>

namespace humix::batch {

// Malformed quoting, a record beyond the limits below, or the input could not be read. what()
// names the line.
class TCsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most that one record may hold: its cells' bytes (a logger's row holds a few hundred) and
// its cells (the widest sheet of the common spreadsheets). Memory stays bounded by them; a
// record beyond either, an endless one from a file that is not CSV above all, is an error.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxRecordCells = 16384;

// UTF-8's byte order mark, which spreadsheets and loggers on Windows write first.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How a record's line ends.
enum class TLineEnd : std::uint8_t {
  leNone,  // at the end of the input
  leLf,
  leCrLf,
  leCr,
};

// The text of a line end ("" for leNone).
std::string_view LineEndText(TLineEnd lineEnd);

// One record. The views stay valid until the next call of Next.
struct TCsvRecord {
  std::size_t Line = 0;                 // the line of the input on which the record begins, from 1
  std::vector<std::string_view> Cells;  // none for a blank line
  TLineEnd LineEnd = TLineEnd::leNone;  // how its last line ends
};

// How messages name a delimiter: "tab" or "';'".
std::string DelimiterName(char delimiter);

// The question that a message about another usual delimiter ends with:
// "is the delimiter ';'? (--delimiter ';')".
std::string DelimiterQuestion(char delimiter);

// The usual delimiters that a message may suggest instead of the one given.
inline constexpr std::string_view kUsualDelimiters = ";\t,|";

class TCsvReader {
 public:
  // Reads from input (not closed here) in blocks; memory stays bounded by the block size and
  // the longest record, whatever the input size. The input's first line is line firstLine (a
  // part of a file that begins at its line firstLine).
  TCsvReader(std::FILE* input, char delimiter, std::size_t firstLine = 1);
  ~TCsvReader();
  TCsvReader(const TCsvReader&) = delete;
  TCsvReader& operator=(const TCsvReader&) = delete;

  // The next record into record; false at the end of the input. Throws TCsvError for malformed
  // quoting (after the records before it; when another usual delimiter stands where the
  // quoting broke, the message asks whether it is the delimiter), a record beyond
  // kMaxRecordBytes or kMaxRecordCells, or a read error.
  bool Next(TCsvRecord& record);

  // How far into the input the records returned so far reach, in bytes: their cells, delimiters
  // and line ends, without quotes and CRs, so at most a little short of the true position.
  std::uintmax_t BytesReturned() const {
    return bytesReturned_ < bytesRead_ ? bytesReturned_ : bytesRead_;
  }

 private:
  struct TPendingRecord {
    std::size_t Line;
    std::size_t FirstCell;  // index into cellEnds_
    std::size_t CellCount;
    TLineEnd LineEnd;
  };

  static void OnCell(void* data, std::size_t size, void* self);
  static void OnRecordEnd(int terminator, void* self);
  void AddCell(const char* data, std::size_t size);
  void EndRecord(int terminator);
  void Refill();
  void NoteSyntaxError(std::size_t parsed, std::size_t size);
  void NoteTooLong(const char* what, std::size_t limit);
  std::size_t RecordLine() const;
  std::size_t RecordBytes() const;

  std::FILE* input_;
  csv_parser parser_;
  std::vector<char> block_;
  std::uintmax_t bytesRead_ = 0;      // taken from the input
  std::uintmax_t bytesReturned_ = 0;  // estimated, of the records returned
  bool finished_ = false;             // the input's end, or a fault, has been reached
  std::string error_;                 // the fault, thrown once the records before it are returned

  // Cells of the records parsed but not yet returned, and of the record being parsed.
  std::string text_;
  std::vector<std::size_t> cellEnds_;  // end of each cell in text_
  std::vector<TPendingRecord> pending_;
  std::size_t nextPending_ = 0;
  std::size_t recordFirstCell_ = 0;  // first cell of the record being parsed

  std::size_t line_ = 1;        // the line the parser has reached
  std::size_t recordLine_ = 1;  // the line on which the record being parsed begins
  bool afterCr_ = false;        // the last record ended at a CR (a LF next ends no line)
  bool byteOrderMark_ = false;  // the input began with one, not yet given to the first cell
  bool tooLong_ = false;        // a record passed a limit: the callbacks take nothing more
};

}  // namespace humix::batch
