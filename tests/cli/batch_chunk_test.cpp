// A row is added to a batch chunk whole or not at all, also when memory runs out part-way.
#include "batch/batch_chunk.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "failing_allocation.h"

namespace humix::batch {
namespace {

using test::FailAllocationAfter;
using test::StopFailingAllocations;

// The chunk's rows and their cells as text, one row per line: "line: cell|cell".
std::string Describe(const TChunk& chunk) {
  std::string text;
  for (const TChunk::TRow& row : chunk.Rows) {
    text += std::to_string(row.Line) + ":";
    for (std::size_t i = 0; i < row.CellCount; ++i) {
      const std::size_t cell = row.FirstCell + i;
      if (cell >= chunk.CellEnds.size()) return text + " cell out of range";
      const std::size_t begin = cell == 0 ? 0 : chunk.CellEnds[cell - 1];
      if (chunk.CellEnds[cell] > chunk.Text.size()) return text + " text out of range";
      text += (i == 0 ? " " : "|") + chunk.Text.substr(begin, chunk.CellEnds[cell] - begin);
    }
    text += "\n";
  }
  if (!chunk.CellEnds.empty() && chunk.CellEnds.back() != chunk.Text.size())
    text += "cells without a row\n";
  return text;
}

// The n-th allocation of the Add fails, for every n until the Add needs no more: each failure
// leaves the chunk holding the first row only, and the Add that succeeds adds the whole row.
TEST(BatchChunkAdd, AllocationFailureLeavesTheChunkAsItWas) {
  TChunk before;
  before.Add(TCsvRecord{2, {"5", "1"}});
  const std::string first = Describe(before);
  ASSERT_EQ(first, "2: 5|1\n");

  // Cells long and many enough that the text and the cell list both grow more than once.
  std::vector<std::string> cells;
  for (char c = 'a'; c <= 'l'; ++c) cells.emplace_back(std::string(40, c));
  TCsvRecord second{3, {}};
  std::string added = "3:";
  for (const std::string& cell : cells) {
    second.Cells.emplace_back(cell);
    added += (added.size() == 2 ? " " : "|") + cell;
  }

  long failures = 0;
  for (long n = 0;; ++n) {
    TChunk chunk = before;  // a copy holds no spare room, so every growth allocates
    bool threw = false;
    FailAllocationAfter(n);
    try {
      chunk.Add(second);
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    const bool failed = StopFailingAllocations();
    ASSERT_EQ(threw, failed) << "allocation " << n;
    if (!threw) {
      EXPECT_EQ(Describe(chunk), first + added + "\n");
      break;
    }
    ++failures;
    EXPECT_EQ(Describe(chunk), first) << "allocation " << n << " failed";
  }
  EXPECT_GE(failures, 3) << "the Add allocated too little to show anything";
}

}  // namespace
}  // namespace humix::batch
