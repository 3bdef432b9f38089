// A run of batch rows handed from the reading thread to a conversion thread and on to the
// writing thread: the rows' cells as read, and, once converted, their output text and messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "batch/csv_reader.h"

namespace humix::batch {

struct TChunk {
  struct TRow {
    std::size_t Line;
    std::size_t FirstCell;  // index into CellEnds
    std::size_t CellCount;
  };

  // How far the conversion has got: the rows converted so far from the first, and the output,
  // messages and bad rows they gave. Advanced after each whole row, so that a conversion that
  // fails part-way still tells what of it is complete.
  struct TConverted {
    std::size_t Rows = 0;
    std::size_t OutputSize = 0;
    std::size_t MessagesSize = 0;
    std::size_t BadRows = 0;
  };

  // Empties the chunk for reuse; keeps the memory.
  void Clear();

  // Appends the record's cells and its row, or nothing: when an allocation fails part-way the
  // chunk is left as it was and the failure passed on.
  void Add(const TCsvRecord& record);

  // Enough rows, or bytes of cells and cell ends, for one hand-over. The rows of a hand-over:
  // kChunkRows, or kFastChunkRows for rows that each convert in microseconds (the reference
  // model's, and the classic model's with the searches until settled), where the hand-overs' thread
  // switches would otherwise cost a tenth of the batch.
  static constexpr std::size_t kChunkRows = 64;
  static constexpr std::size_t kFastChunkRows = 1024;
  bool Full(std::size_t rowLimit = kChunkRows) const;

  // The rows added since the last Clear, and each row's cells (Text and CellEnds).
  std::string Text;
  std::vector<std::size_t> CellEnds;  // the end of each cell in Text
  std::vector<TRow> Rows;

  // Written by the conversion: the rows as they go out, with their results, and their messages.
  std::string Output;
  std::string Messages;
  TConverted Converted;
  std::exception_ptr Failure;     // what ended the conversion before the last row, if anything
  std::uintmax_t InputBytes = 0;  // how far into the input the chunk's last row reaches
  bool Done = false;              // converted, or failed; guarded by the pipeline's mutex
};

}  // namespace humix::batch
