#include "cli/batch_chunk.h"

#include <string_view>

namespace humix::cli {
namespace {

constexpr std::size_t kChunkBytes = 1024 * 1024;  // cell bytes that also close a chunk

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
    for (std::string_view cell : record.Cells) {
      Text.append(cell);
      CellEnds.push_back(Text.size());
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
  return Rows.size() >= rowLimit || Text.size() >= kChunkBytes;
}

}  // namespace humix::cli
