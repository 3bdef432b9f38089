#include "batch/batch_chunk.h"

#include <string_view>

namespace humix::batch {
namespace {

constexpr std::size_t kChunkBytes =
    1024 * 1024;  // bytes of cells and their ends that close a chunk

// True when the record's cells lie one right after the other in memory, as TCsvReader gives
// them (and there is at least one).
bool Contiguous(const TCsvRecord& record) {
  const std::vector<std::string_view>& cells = record.Cells;
  if (cells.empty() || cells.front().data() == nullptr) return false;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    if (cells[i].data() != cells[i - 1].data() + cells[i - 1].size()) return false;
  }
  return true;
}

}  // namespace

void TChunk::Clear() {
  Text.clear();
  CellEnds.clear();
  Rows.clear();
  Output.clear();
  Messages.clear();
  Converted = {};
  Failure = nullptr;
  InputBytes = 0;
  Done = false;
}

void TChunk::Add(const TCsvRecord& record) {
  const std::size_t textSize = Text.size();
  const std::size_t cellCount = CellEnds.size();
  try {
    if (Contiguous(record)) {
      // One copy for the whole row: per cell, the copies' calls would cost more than the bytes.
      const std::size_t rowStart = Text.size();
      const char* first = record.Cells.front().data();
      const std::string_view last = record.Cells.back();
      Text.append(first, static_cast<std::size_t>(last.data() + last.size() - first));
      for (std::string_view cell : record.Cells) {
        CellEnds.push_back(rowStart + static_cast<std::size_t>(cell.data() + cell.size() - first));
      }
    } else {
      for (std::string_view cell : record.Cells) {
        Text.append(cell);
        CellEnds.push_back(Text.size());
      }
    }
    // Last: a row is only listed once all of its cells are there.
    Rows.push_back({record.Line, cellCount, record.Cells.size()});
  } catch (...) {
    // Shrinking allocates nothing and cannot fail.
    Text.resize(textSize);
    CellEnds.resize(cellCount);
    throw;
  }
}

bool TChunk::Full(std::size_t rowLimit) const {
  // Each cell counts with its end's bytes too: rows of empty cells weigh nothing in Text.
  return Rows.size() >= rowLimit ||
         Text.size() + CellEnds.size() * sizeof(std::size_t) >= kChunkBytes;
}

}  // namespace humix::batch
